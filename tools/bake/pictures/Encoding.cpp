#include "bake/pictures/Encoding.h"

#include <deque>
#include <memory>

#include "bake/pictures/ImageFiles.h"
#include "platform/Archive.h"
#include "platform/render/Bitmap.h"

namespace bake {

namespace {

using platform::Bitmap;
using platform::PictureData;
using platform::Rect;

constexpr int kTileSize = 1008;
/// One JPEG block, so that neighbouring tiles compress their shared edge alike.
constexpr int kTileOverlap = 16;
/// Up to this many tiles are cheap enough to decode and shrink; more get a thumbnail.
constexpr size_t kMostTilesDrawnSmall = 2;
constexpr int kThumbnailSize = 700;
constexpr int kSmallestJpeg = 128 * 128;

Bitmap paint(const Rect& area, double density, const std::function<void(cairo_t*)>& draw) {
    Bitmap bitmap(static_cast<int>(std::ceil(area.width * density)),
                  static_cast<int>(std::ceil(area.height * density)));
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, 4 * bitmap.width),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()),
                                                          cairo_destroy);
    cairo_scale(cr.get(), density, density);
    cairo_translate(cr.get(), -area.x, -area.y);
    draw(cr.get());
    cairo_surface_finish(surface.get());
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        std::swap(bitmap.bytes[i], bitmap.bytes[i + 2]);  // Cairo has blue first.
    }
    return bitmap;
}

/// In texels: what is not transparent, and a margin for the filter to fade into.
Rect paintedPart(const Bitmap& bitmap) {
    Rect part;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] > 0) part = part.united({1.0 * x, 1.0 * y, 1, 1});
        }
    }
    return part.grown(1).overlap({0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height});
}

bool isOpaque(const Bitmap& bitmap) {
    for (size_t i = 3; i < bitmap.bytes.size(); i += 4) {
        if (bitmap.bytes[i] < 250) return false;
    }
    return true;
}

class Cutter {
public:
    Cutter(const PictureRecipe& recipe, platform::Point origin)
        : recipe_(recipe), origin_(origin) {}

    /// `shown` and `overlap` are in the texels of `bitmap`.
    PictureData::Tile tile(const Bitmap& bitmap, double density, const Rect& shown, int overlap) {
        const Rect covered =
            shown.grown(overlap).overlap({0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height});
        const auto toPicture = platform::Transform::place(origin_, 1 / density, 1 / density);
        PictureData::Tile tile{toPicture(covered), toPicture(shown), density, {}, {}};
        compress(bitmap.cut(static_cast<int>(covered.x), static_cast<int>(covered.y),
                            static_cast<int>(covered.width), static_cast<int>(covered.height)),
                 tile);
        return tile;
    }

private:
    void compress(const Bitmap& bitmap, PictureData::Tile& tile) {
        const bool large = !recipe_.slices && bitmap.width * bitmap.height >= kSmallestJpeg;
        if (large && isOpaque(bitmap)) {
            tile.image = keep(encodeJpeg(bitmap, recipe_.quality));
        } else if (auto paletted = encodePalettePng(bitmap)) {
            tile.image = keep(std::move(*paletted));
        } else if (large) {
            tile.image = keep(encodeJpeg(bitmap, recipe_.quality + 8));
            tile.mask = keep(encodeAlphaPng(bitmap));
        } else {
            tile.image = keep(encodePng(bitmap));
        }
    }

    std::string_view keep(std::string file) { return files_.emplace_back(std::move(file)); }

    const PictureRecipe& recipe_;
    platform::Point origin_;
    std::deque<std::string> files_;
};

}  // namespace

std::string encodePicture(const PictureRecipe& recipe, const std::function<void(cairo_t*)>& draw) {
    const Rect area = recipe.box.grown(recipe.bleed);
    Bitmap bitmap = paint(area, recipe.density, draw);
    const Rect painted = paintedPart(bitmap);

    Cutter cutter(recipe, {area.x, area.y});
    PictureData picture{recipe.box, recipe.slices, {}, {}};
    const bool tiled = std::max(painted.width, painted.height) > kTileSize;
    for (double y = painted.y; y < painted.bottom(); y += kTileSize) {
        for (double x = painted.x; x < painted.right(); x += kTileSize) {
            const Rect shown = Rect{x, y, kTileSize, kTileSize}.overlap(painted);
            picture.tiles.push_back(
                cutter.tile(bitmap, recipe.density, shown, tiled ? kTileOverlap : 0));
        }
    }
    if (picture.tiles.size() > kMostTilesDrawnSmall) {
        double density = recipe.density;
        for (; std::max(bitmap.width, bitmap.height) > kThumbnailSize; density /= 2) {
            bitmap = bitmap.halved();
        }
        picture.thumbnail =
            cutter.tile(bitmap, density, {0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height}, 0);
    }
    return platform::pack(picture);
}

}  // namespace bake
