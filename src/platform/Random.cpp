#include "platform/Random.h"

#include <random>

namespace platform {

namespace {

std::mt19937_64 generator;
std::function<double()> dictated;

}  // namespace

double random() {
    // Not a standard distribution: those differ from library to library.
    return dictated ? dictated() : static_cast<double>(generator() >> 11) * 0x1p-53;
}

int randomBelow(int count) { return static_cast<int>(random() * count); }

void seedRandom(std::uint64_t seed) { generator.seed(seed); }

void overrideRandom(std::function<double()> source) { dictated = std::move(source); }

}  // namespace platform
