#pragma once

#include <array>

#include "platform/render/Bitmap.h"

namespace bake {

using Rgba = std::array<std::uint8_t, 4>;

struct PalettePicture {
    std::vector<Rgba> palette;
    std::vector<std::uint8_t> pixels;
    double error = 0;  ///< Root mean square over the channels of the pixels that show.
};

/// At most 256 colours, found by always splitting the group of colours that is served worst.
PalettePicture reduceColors(const platform::Bitmap& bitmap);

}  // namespace bake
