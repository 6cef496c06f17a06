#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "platform/PictureData.h"
#include "platform/render/Bitmap.h"

namespace bake {

struct PictureRecipe {
    platform::Rect box;
    double bleed = 0;  ///< How far the drawing may reach beyond the box.
    double density = 2;
    int quality = 84;  ///< Of JPEG.
    std::optional<platform::PictureData::Slices> slices;
    /// A part of the box that something else covers: only the frame around it is kept. Next to
    /// the hole the frame has the picture's density and detail, so that the two meet without a
    /// seam, for `sharpWidth`; over the next `blurWidth` it blurs by degrees into what its far
    /// part shows, which has the lower `farDensity`, and `farQuality`. The density must be a
    /// whole multiple of `farDensity`.
    std::optional<platform::Rect> hole;
    double sharpWidth = 16;
    double blurWidth = 16;
    double farDensity = 0.5;
    int farQuality = 50;
};

/// What a drawing painted over `area` at `density`, to be cut into one picture or more.
struct Painting {
    platform::Rect area;
    double density = 2;
    platform::Bitmap bitmap;
};

/// Has `draw` paint in the picture's coordinates.
Painting paint(const platform::Rect& area, double density,
               const std::function<void(cairo_t*)>& draw);

/// The packed PictureData of the part of `painting` that `recipe` asks for: its box and bleed,
/// which the painting covers at the recipe's density, whole texels in. Throws
/// std::invalid_argument otherwise, or for a hole whose far density does not divide the density.
std::string encodePicture(const PictureRecipe& recipe, const Painting& painting);

/// Paints the recipe's box and bleed with `draw`, and returns the packed PictureData.
std::string encodePicture(const PictureRecipe& recipe, const std::function<void(cairo_t*)>& draw);

}  // namespace bake
