/*
 * Turns a place and a salt into repeatable numbers by hashing rounded coordinates into a seed that
 * each roll steps and scrambles.
 */
#include "bake/maps/Noise.h"

namespace bake::maps {

namespace {

// Goes through a signed integer so that negative coordinates wrap: -1 becomes 4294967295.
uint32_t wholePart(double value) { return static_cast<uint32_t>(std::lround(value)); }

double ease(double from, double to, double t) { return from + (to - from) * t * t * (3 - 2 * t); }

uint32_t seedOf(Point place, int salt) {
    return wholePart(place.x) * 374761393u + wholePart(place.y) * 668265263u +
           static_cast<uint32_t>(salt) * 2246822519u;
}

}  // namespace

Dice::Dice(Point place, int salt) : state(seedOf(place, salt)) {}

double Dice::roll() {
    uint32_t bits = state += 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x21f0aaadu;
    bits = (bits ^ bits >> 15) * 0x735a2d97u;
    return (bits ^ bits >> 15) / 4294967296.0;
}

double noise(Point place, double size, int salt) {
    const Point scaled = place * (1 / size);
    const Point corner{std::floor(scaled.x), std::floor(scaled.y)};
    const Point within = scaled - corner;
    auto height = [&](double x, double y) {
        return Dice(seedOf(corner + Point{x, y}, salt)).roll();
    };
    return ease(ease(height(0, 0), height(1, 0), within.x),
                ease(height(0, 1), height(1, 1), within.x), within.y);
}

}  // namespace bake::maps
