#pragma once

#include <cstdint>
#include <functional>

/// All chance comes from one generator, which gives the same draws on every host.
namespace platform {

/// Uniform in [0, 1).
double random();
/// Uniform in 0..count − 1, from one draw.
int randomBelow(int count);

/// For hosts only.
void seedRandom(std::uint64_t seed);
/// For tests that dictate the draws; an empty function gives the generator back.
void overrideRandom(std::function<double()> source);

}  // namespace platform
