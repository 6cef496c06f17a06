#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "platform/PictureData.h"

namespace bake {

struct PictureRecipe {
    platform::Rect box;
    double bleed = 0;  ///< How far the drawing may reach beyond the box.
    double density = 2;
    int quality = 84;  ///< Of JPEG.
    std::optional<platform::PictureData::Slices> slices;
    /// A part of the box that something else covers: only the frame around it is kept. Next to
    /// the hole the frame has the picture's density, so that the two meet without a seam. Beyond
    /// `sharpWidth` it has the lower `farDensity`, which must divide it, and `farQuality`; on the
    /// way there it blurs by degrees into what the far part shows.
    std::optional<platform::Rect> hole;
    double sharpWidth = 16;
    double farDensity = 0.5;
    int farQuality = 50;
};

/// Has `draw` paint in the picture's coordinates, and returns the packed PictureData.
std::string encodePicture(const PictureRecipe& recipe, const std::function<void(cairo_t*)>& draw);

}  // namespace bake
