#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// A colour with channels from 0 to 1.
struct Channels {
    float red = 0;
    float green = 0;
    float blue = 0;

    static Channels of(Color color) {
        return {(color >> 16 & 255) / 255.f, (color >> 8 & 255) / 255.f, (color & 255) / 255.f};
    }

    bool operator==(const Channels&) const = default;
    Channels operator*(Channels o) const { return {red * o.red, green * o.green, blue * o.blue}; }
    Channels operator+(Channels o) const { return {red + o.red, green + o.green, blue + o.blue}; }
};

/// Recolours what a node draws: each channel is multiplied, then offset. `{}` changes nothing.
struct Tint {
    Channels times{1, 1, 1};
    Channels plus;

    static Tint multiply(float red, float green, float blue) { return {{red, green, blue}, {}}; }
    /// Every pixel in one colour.
    static Tint solid(Color color) { return {{}, Channels::of(color)}; }

    bool operator==(const Tint&) const = default;
    /// `inner` first, then this.
    Tint operator*(const Tint& inner) const {
        return {times * inner.times, times * inner.plus + plus};
    }
};

}  // namespace platform
