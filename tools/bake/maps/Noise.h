#pragma once

#include <cstdint>
#include <vector>

#include "bake/maps/Geometry.h"

namespace bake::maps {

/// Chance that belongs to a place: the same place and salt always roll the same numbers, so
/// editing one corner of a map leaves the rest of its picture as it was. Never roll for two
/// arguments of one call: each compiler has its own order for them.
class Dice {
public:
    Dice(Point place, int salt);
    Dice(Cell cell, int salt) : Dice(boxOf(cell).centre(), salt) {}

    /// In [0, 1).
    double roll();
    double between(double low, double high) { return low + (high - low) * roll(); }
    bool chance(double odds) { return roll() < odds; }
    Point jitter(double x, double y) { return {between(-x, x), between(-y, y)}; }

    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[static_cast<size_t>(roll() * choices.size())];
    }

private:
    explicit Dice(uint32_t seed) : state(seed) {}
    friend double noise(Point place, double size, int salt);

    uint32_t state;
};

/// Smooth hills and hollows in [0, 1), about `size` pixels across.
double noise(Point place, double size, int salt);

}  // namespace bake::maps
