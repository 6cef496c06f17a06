/*
 * Reduces a picture to a palette and measures how far the result strays from the original.
 * reduceColors counts the distinct colours, then keeps cutting the Group with the largest error in
 * two until the palette is full or each colour has a group of its own. The groups are views into
 * one shared list of colours, which split() reorders in place, so that list must not grow or go
 * away while they are in use.
 */
#include "bake/pictures/Palette.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <span>

namespace bake {

namespace {

constexpr size_t kColors = 256;

struct Use {
    Rgba color;
    int pixels;
};

struct Group {
    std::span<Use> uses;
    std::array<double, 4> mean{};
    std::array<double, 4> squaredError{};

    explicit Group(std::span<Use> members) : uses(members) {
        for (int channel = 0; channel < 4; ++channel) {
            double pixels = 0, sum = 0, squares = 0;
            for (const Use& use : uses) {
                const double value = use.color[channel];
                pixels += use.pixels;
                sum += use.pixels * value;
                squares += use.pixels * value * value;
            }
            mean[channel] = sum / pixels;
            // The squared distance from the mean, summed over the pixels: one pixel at 10 and one
            // at 20 give 500 - 30 * 15 = 50.
            squaredError[channel] = uses.size() > 1 ? squares - sum * mean[channel] : 0;
        }
    }

    double error() const { return std::accumulate(squaredError.begin(), squaredError.end(), 0.0); }

    /// Keeps one side of the mean of its widest channel, and returns the other.
    Group split() {
        const auto channel =
            std::max_element(squaredError.begin(), squaredError.end()) - squaredError.begin();
        // Two different colours put at least one value below the mean of the widest channel and
        // one at or above it, so neither side comes out empty. An empty Group would divide by zero
        // pixels.
        const auto middle = std::partition(uses.begin(), uses.end(), [&](const Use& use) {
            return use.color[channel] < mean[channel];
        });
        // The upper side has to be taken first, since the next statement shrinks `uses`.
        const Group upper({middle, uses.end()});
        *this = Group({uses.begin(), middle});
        return upper;
    }
};

Rgba colorAt(const platform::Bitmap& bitmap, size_t offset) {
    const auto* bytes = &bitmap.bytes[offset];
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace

PalettePicture reduceColors(const platform::Bitmap& bitmap) {
    std::map<Rgba, int> counts;
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) ++counts[colorAt(bitmap, i)];
    // Full transparency keeps an entry to itself, or the picture's box would show as a haze.
    const int clearPixels = counts[Rgba{}];
    counts.erase(Rgba{});
    std::vector<Use> uses;
    for (const auto& [color, pixels] : counts) uses.push_back({color, pixels});

    std::vector<Group> groups;
    if (!uses.empty()) groups.emplace_back(uses);
    // One entry is held back for full transparency, so indices stay within 0 to 255 and fit a
    // byte.
    while (groups.size() < std::min(kColors - 1, uses.size())) {
        Group& worst = *std::max_element(groups.begin(), groups.end(),
                                         [](auto& a, auto& b) { return a.error() < b.error(); });
        groups.push_back(worst.split());
    }

    PalettePicture picture{{Rgba{}}, {}};
    std::map<Rgba, std::uint8_t> entryOf{{Rgba{}, 0}};
    for (const Group& group : groups) {
        // The size before emplace_back is the index that the group's entry is about to get.
        for (const Use& use : group.uses) entryOf[use.color] = picture.palette.size();
        Rgba& entry = picture.palette.emplace_back();
        for (int channel = 0; channel < 4; ++channel)
            entry[channel] = std::lround(group.mean[channel]);
        picture.error += group.error();
    }
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        picture.pixels.push_back(entryOf[colorAt(bitmap, i)]);
    }
    // In a picture that is clear throughout no pixel shows, and the 1 prevents a division of zero
    // by zero.
    const int shownPixels = std::max(1, bitmap.width * bitmap.height - clearPixels);
    picture.error = std::sqrt(picture.error / (4 * shownPixels));
    return picture;
}

}  // namespace bake
