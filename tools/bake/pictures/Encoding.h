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
};

/// Has `draw` paint in the picture's coordinates, and returns the packed PictureData.
std::string encodePicture(const PictureRecipe& recipe, const std::function<void(cairo_t*)>& draw);

}  // namespace bake
