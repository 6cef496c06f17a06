#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// A baked picture. Large ones come in tiles, so that only what is seen is decoded.
struct PictureData {
    static constexpr std::string_view kFolder = "picture/";

    struct Tile {
        Rect covered;  ///< What its texels cover, in the picture's coordinates.
        Rect shown;    ///< The part to draw; the rest overlaps the neighbours and hides the seam.
        double density = 1;      ///< Texels a view pixel.
        std::string_view image;  ///< PNG or JPEG, premultiplied.
        std::string_view mask;   ///< A grey PNG with the alpha of a JPEG, or empty.

        void transfer(auto& archive) { archive(covered, shown, density, image, mask); }
    };

    /// The edges that keep their size when the picture is stretched.
    struct Slices {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;

        void transfer(auto& archive) { archive(left, top, right, bottom); }
    };

    Rect box;
    std::optional<Slices> slices;
    std::vector<Tile> tiles;
    std::optional<Tile> thumbnail;  ///< All of many tiles at once, for drawing it small.

    void transfer(auto& archive) { archive(box, slices, tiles, thumbnail); }
};

}  // namespace platform
