/*
 * Finds SVG drawings by name, renders them to cairo images and puts them on the canvas. Measuring
 * and stamping both go through one cache, which renders a drawing on its first use at a given
 * size. The cache owns the images, so the pointers it hands out are borrowed.
 */
#include "bake/maps/Props.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "platform/SourceError.h"

namespace bake::maps {

namespace {

/// Scales are rounded to this, so that a forest shares a few images.
constexpr double kScaleStep = 1.0 / 24;

}  // namespace

Props::Props(Canvas& canvas, std::filesystem::path folder)
    : canvas(canvas), folder(std::move(folder)) {}

bool Props::exists(const std::string& name) const { return std::filesystem::exists(fileOf(name)); }

Box Props::footprint(const std::string& name, Cell corner) {
    cairo_surface_t* image = imageOf(name, 1);
    auto inWholeCells = [&](int pixels) {
        // The added pixel makes up for rounding: at density 2, 127 pixels still count as two cells
        // of 32. Anything smaller than a cell takes up one.
        return std::max(1.0, std::floor((pixels + 1) / canvas.density() / kTile)) * kTile;
    };
    return {boxOf(corner).x, boxOf(corner).y, inWholeCells(cairo_image_surface_get_width(image)),
            inWholeCells(cairo_image_surface_get_height(image))};
}

void Props::stamp(const std::string& name, Point foot, double scale) {
    cairo_surface_t* image = imageOf(name, scale);
    const Point toFoot{cairo_image_surface_get_width(image) / 2.0,
                       1.0 * cairo_image_surface_get_height(image)};
    // Image pixels become map pixels here: at density 2, a 64 by 96 image starts 16 left of the
    // foot and 48 above it.
    canvas.image(image, foot - toFoot * (1 / canvas.density()));
}

cairo_surface_t* Props::imageOf(const std::string& name, double scale) {
    // Rounding comes before the lookup, so near scales meet in one entry: 0.9 and 0.92 both become
    // 22/24.
    const std::pair key{name, std::round(scale / kScaleStep) * kScaleStep};
    if (!rendered.contains(key)) rendered.emplace(key, render(name, key.second * canvas.density()));
    return rendered.at(key).get();
}

Props::Image Props::render(const std::string& name, double scale) const {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_file(fileOf(name).c_str(), nullptr), g_object_unref);
    double width = 0;
    double height = 0;
    // A drawing needs a size that resolves to pixels; one given in percentages is refused like an
    // unreadable file.
    if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height)) {
        throw platform::SourceError(1, "cannot read the prop " + fileOf(name).string());
    }
    const RsvgRectangle box{0, 0, std::round(width * scale), std::round(height * scale)};
    Image image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(box.width),
                                           static_cast<int>(box.height)),
                cairo_surface_destroy);
    cairo_t* cr = cairo_create(image.get());
    rsvg_handle_render_document(svg.get(), cr, &box, nullptr);
    cairo_destroy(cr);
    return image;
}

}  // namespace bake::maps
