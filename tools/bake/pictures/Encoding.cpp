/*
 * Turns a drawing into packed PictureData. Cairo paints it into a bitmap, which is cut into tiles,
 * and each tile is compressed in the format that suits its size, transparency and colours. Both
 * ways of encoding a picture end in the same function, which hands recipes with a hole on to the
 * frame encoder. The compressed files belong to the cutter that made them and the tiles refer to
 * them by view, so packing has to happen while the cutters are still alive.
 */
#include "bake/pictures/Encoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>

#include "bake/pictures/ImageFiles.h"
#include "platform/Archive.h"
#include "platform/render/Bitmap.h"

namespace bake {

namespace {

using platform::Bitmap;
using platform::PictureData;
using platform::Rect;

// A whole number of JPEG blocks, 63 * 16, so tiles whose overlap is not clipped at the bitmap's
// edge start on a common block grid. With the overlap on both sides a tile can be 1040 texels
// wide.
constexpr int kTileSize = 1008;
/// One JPEG block, so that neighbouring tiles compress their shared edge alike.
constexpr int kTileOverlap = 16;
/// Up to this many tiles are cheap enough to decode and shrink; more get a thumbnail.
constexpr size_t kMostTilesDrawnSmall = 2;
constexpr int kThumbnailSize = 700;
// An area in texels, not a side: 200 by 100 reaches it, 100 by 100 does not.
constexpr int kSmallestJpeg = 128 * 128;

/// In texels: what is not transparent, and a margin for the filter to fade into.
Rect paintedPart(const Bitmap& bitmap) {
    Rect part;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] > 0) part = part.united({1.0 * x, 1.0 * y, 1, 1});
        }
    }
    // The margin is clipped, so a drawing that touches the bitmap's edge gets none there.
    return part.grown(1).overlap({0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height});
}

bool isOpaque(const Bitmap& bitmap) {
    for (size_t i = 3; i < bitmap.bytes.size(); i += 4) {
        // Alpha from 250 up passes as opaque. Such a tile may be stored without a mask, and its
        // faint transparency is then lost.
        if (bitmap.bytes[i] < 250) return false;
    }
    return true;
}

// Cuts tiles out of bitmaps whose top left corner lies at `origin` in the picture, whatever their
// density. It refers to the recipe without copying it and owns the compressed files, so the recipe
// must outlive it, and it must outlive the use of its tiles.
class Cutter {
public:
    Cutter(const PictureRecipe& recipe, platform::Point origin)
        : recipe_(recipe), origin_(origin) {}

    /// `shown` and `overlap` are in the texels of `bitmap`.
    PictureData::Tile tile(const Bitmap& bitmap, double density, const Rect& shown, int overlap) {
        // A tile shown from 1008 to 2016 with an overlap of 16 covers 992 to 2032, less whatever
        // falls outside the bitmap.
        const Rect covered =
            shown.grown(overlap).overlap({0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height});
        // From texels to the picture's units: at density 2, texel 1008 lies 504 from the origin.
        const auto toPicture = platform::Transform::place(origin_, 1 / density, 1 / density);
        PictureData::Tile tile{toPicture(covered), toPicture(shown), density, {}, {}};
        compress(bitmap.cut(static_cast<int>(covered.x), static_cast<int>(covered.y),
                            static_cast<int>(covered.width), static_cast<int>(covered.height)),
                 tile);
        return tile;
    }

private:
    void compress(const Bitmap& bitmap, PictureData::Tile& tile) {
        // A frame is painted scenery throughout: few colours serve it only at a great size, and
        // its quality is the recipe's, even in thin strips.
        const bool frame = recipe_.hole.has_value();
        const bool large =
            frame || (!recipe_.slices && bitmap.width * bitmap.height >= kSmallestJpeg);
        // Put off until it is called, so that a large opaque tile skips the search for a palette.
        const auto paletted = [&] { return frame ? std::nullopt : encodePalettePng(bitmap); };
        // The order decides the format. At the default quality of 84, a large opaque tile becomes
        // a JPEG of 84. One with transparency becomes a palette PNG if few colours will do, or
        // else a JPEG of 92 with its alpha as a separate PNG. A small tile that a palette does not
        // suit stays lossless.
        if (large && isOpaque(bitmap)) {
            tile.image = keep(encodeJpeg(bitmap, recipe_.quality));
        } else if (auto fewColours = paletted()) {
            tile.image = keep(std::move(*fewColours));
        } else if (large) {
            tile.image = keep(encodeJpeg(bitmap, recipe_.quality + (frame ? 0 : 8)));
            tile.mask = keep(encodeAlphaPng(bitmap));
        } else {
            tile.image = keep(encodePng(bitmap));
        }
    }

    // The view stays valid as more files are added, because a deque does not move its elements
    // when it grows at the end. In a vector, short strings would move and leave their views
    // dangling.
    std::string_view keep(std::string file) { return files_.emplace_back(std::move(file)); }

    const PictureRecipe& recipe_;
    platform::Point origin_;
    std::deque<std::string> files_;
};

/// The four sides of a frame, in texels: the top and bottom across its whole width.
std::vector<Rect> sidesAround(const Rect& hole, const Rect& all) {
    // The left and right sides are only as high as the hole, so no two sides overlap. For a hole
    // of 200 by 100 inside 400 by 200, with 100 free at the left and right and 50 above and below,
    // that gives two strips of 400 by 50 and two of 100 by 100.
    const std::vector<Rect> sides{Rect::between(all.x, all.y, all.right(), hole.y),
                                  Rect::between(all.x, hole.bottom(), all.right(), all.bottom()),
                                  Rect::between(all.x, hole.y, hole.x, hole.bottom()),
                                  Rect::between(hole.right(), hole.y, all.right(), hole.bottom())};
    std::vector<Rect> kept;
    // A hole that reaches the outer edge leaves an empty side there, which must not become a tile.
    for (const Rect& side : sides) {
        if (!side.empty()) kept.push_back(side);
    }
    return kept;
}

/// Each texel the mean of `factor` by `factor` of `bitmap`'s.
Bitmap shrunk(const Bitmap& bitmap, int factor) {
    Bitmap small(bitmap.width / factor, bitmap.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) {
                        sum += bitmap.at(factor * x + dx, factor * y + dy)[channel];
                    }
                }
                // Half the divisor is added to round to the nearest: with a factor of 4, a sum of
                // 1000 gives 63, where plain division would give 62.
                small.at(x, y)[channel] =
                    static_cast<std::uint8_t>((sum + factor * factor / 2) / (factor * factor));
            }
        }
    }
    return small;
}

/// What the renderer's filter makes of `small` at texel `x`, `y` of a bitmap `factor` times finer.
std::array<double, 4> sampled(const Bitmap& small, int factor, int x, int y) {
    // Texel centres are matched, not corners. With a factor of 4, texel 6 falls at 1.125: an
    // eighth of the way from column 1 to column 2.
    const double u = (x + 0.5) / factor - 0.5, v = (y + 0.5) / factor - 0.5;
    // Near the left and top edges the position is negative, and a plain cast would round it up to
    // 0. Texel 0 at a factor of 4 gives -0.375, so column -1, which the clamp below turns into the
    // edge column.
    const int left = static_cast<int>(std::floor(u)), top = static_cast<int>(std::floor(v));
    const double across = u - left, down = v - top;
    const auto texel = [&](int column, int row) {
        return small.at(std::clamp(column, 0, small.width - 1),
                        std::clamp(row, 0, small.height - 1));
    };
    std::array<double, 4> mixed{};
    for (int channel = 0; channel < 4; ++channel) {
        const double upper =
            std::lerp(texel(left, top)[channel], texel(left + 1, top)[channel], across);
        const double lower =
            std::lerp(texel(left, top + 1)[channel], texel(left + 1, top + 1)[channel], across);
        mixed[channel] = std::lerp(upper, lower, down);
    }
    return mixed;
}

/// Blends the texels of `sharp` around `hole` into what `soft` shows there, the more the further
/// out: none up to `from` texels away, all of them from `from` + `width` on.
void blurOutwards(Bitmap& sharp, const Bitmap& soft, int factor, const Rect& hole, double from,
                  double width) {
    for (int y = 0; y < sharp.height; ++y) {
        for (int x = 0; x < sharp.width; ++x) {
            // Measured from the texel's centre, and zero within the hole's span on that axis, so
            // the distance is straight out beside the hole and round at its corners.
            const double outX = std::max({0.0, hole.x - x - 0.5, x + 0.5 - hole.right()});
            const double outY = std::max({0.0, hole.y - y - 0.5, y + 0.5 - hole.bottom()});
            const double t = std::clamp((std::hypot(outX, outY) - from) / width, 0.0, 1.0);
            if (t == 0) continue;
            // Smoothstep, which starts and ends level so that neither end of the blur shows as a
            // line. With `from` and `width` both 32, a texel 40 away has t = 0.25 and takes about
            // 0.16 of the soft one; at 48 away it takes half.
            const double share = t * t * (3 - 2 * t);
            const std::array<double, 4> far = sampled(soft, factor, x, y);
            std::uint8_t* texel = sharp.at(x, y);
            for (int channel = 0; channel < 4; ++channel) {
                texel[channel] = static_cast<std::uint8_t>(
                    std::lround(std::lerp(texel[channel], far[channel], share)));
            }
        }
    }
}

void cutSides(Cutter& cutter, const Bitmap& bitmap, double density, const Rect& inner,
              const Rect& outer, std::vector<PictureData::Tile>& tiles) {
    // Tiles are clipped to their side, but their overlap is not: it reaches into the neighbouring
    // sides and into `inner`, so the bitmap needs proper texels there too.
    for (const Rect& side : sidesAround(inner, outer)) {
        for (double y = side.y; y < side.bottom(); y += kTileSize) {
            for (double x = side.x; x < side.right(); x += kTileSize) {
                const Rect shown = Rect{x, y, kTileSize, kTileSize}.overlap(side);
                tiles.push_back(cutter.tile(bitmap, density, shown, kTileOverlap));
            }
        }
    }
}

/// What the far tiles show once they are decoded, in the texels of the far painting.
Bitmap decodedFar(const std::vector<PictureData::Tile>& tiles, const Bitmap& far,
                  const std::function<Rect(const Rect&)>& inTexels) {
    // Starts from the painting itself, because no far tile shows the part next to the hole.
    Bitmap seen = far;
    // Two passes, since the overlaps of neighbouring tiles cover each other's texels. The first
    // lays down the whole tiles, the second puts back what each one shows, so the result does not
    // depend on their order.
    for (const bool shownOnly : {false, true}) {
        for (const PictureData::Tile& tile : tiles) {
            const Bitmap decoded = Bitmap::decode(tile.image, tile.mask);
            const Rect covered = inTexels(tile.covered);
            const Rect part = shownOnly ? inTexels(tile.shown) : covered;
            // The rectangles went from texels to picture units and back, which can leave them a
            // hair off a whole number; a plain cast could then miss by one.
            const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
            for (int y = whole(part.y); y < whole(part.bottom()); ++y) {
                for (int x = whole(part.x); x < whole(part.right()); ++x) {
                    const auto* from = decoded.at(x - whole(covered.x), y - whole(covered.y));
                    std::copy(from, from + 4, seen.at(x, y));
                }
            }
        }
    }
    return seen;
}

/// A frame is cut into tiles side by side, far ones and then near ones, and drawn without a
/// thumbnail. The far ones come from the same painting, shrunk, and the near ones blur into
/// what those show once decoded.
std::string encodeFrame(const PictureRecipe& recipe, const Rect& area, Bitmap bitmap) {
    // Shrinking works on whole blocks of texels: densities of 2 and 0.5 give a factor of 4, while
    // 2 and 0.8 give 2.5 and are refused.
    const double ratio = recipe.density / recipe.farDensity;
    const int factor = static_cast<int>(std::lround(ratio));
    if (factor < 1 || std::abs(ratio - factor) > 1e-9) {
        throw std::invalid_argument("a frame's far density must divide its density");
    }
    // Makes the conversion from picture units to texels at a given density, counted from the
    // corner of `area`.
    const auto texelsAt = [&](double density) {
        return [&area, density](const Rect& part) {
            return platform::Transform::place({-area.x * density, -area.y * density}, density,
                                              density)(part);
        };
    };
    // The far part begins where the blur is complete, so the two parts show the same thing where
    // they meet.
    const Rect nearPart = recipe.hole->grown(recipe.sharpWidth + recipe.blurWidth).overlap(area);

    PictureData picture{recipe.box, recipe.slices, {}, {}};
    // Taken before the blur below changes `bitmap`.
    const Bitmap far = shrunk(bitmap, factor);
    // A named copy, because the cutter keeps a reference to its recipe.
    PictureRecipe farRecipe = recipe;
    farRecipe.quality = recipe.farQuality;
    Cutter farCutter(farRecipe, {area.x, area.y});
    cutSides(farCutter, far, recipe.farDensity, texelsAt(recipe.farDensity)(nearPart),
             {0, 0, 1.0 * far.width, 1.0 * far.height}, picture.tiles);

    const Rect hole = texelsAt(recipe.density)(*recipe.hole);
    // The far tiles must be compressed by now: the near part blurs into their decoded texels, JPEG
    // losses included, and not into the clean painting.
    blurOutwards(bitmap, decodedFar(picture.tiles, far, texelsAt(recipe.farDensity)), factor, hole,
                 recipe.sharpWidth * recipe.density, recipe.blurWidth * recipe.density);
    Cutter nearCutter(recipe, {area.x, area.y});
    cutSides(nearCutter, bitmap, recipe.density, hole, texelsAt(recipe.density)(nearPart),
             picture.tiles);
    return platform::pack(picture);
}

/// `bitmap` is `area` painted at the recipe's density.
std::string encodeBitmap(const PictureRecipe& recipe, const Rect& area, Bitmap bitmap) {
    if (recipe.hole) return encodeFrame(recipe, area, std::move(bitmap));
    const Rect painted = paintedPart(bitmap);

    Cutter cutter(recipe, {area.x, area.y});
    PictureData picture{recipe.box, recipe.slices, {}, {}};
    // A lone tile has no neighbour to match and needs no overlap.
    const bool tiled = std::max(painted.width, painted.height) > kTileSize;
    for (double y = painted.y; y < painted.bottom(); y += kTileSize) {
        for (double x = painted.x; x < painted.right(); x += kTileSize) {
            const Rect shown = Rect{x, y, kTileSize, kTileSize}.overlap(painted);
            picture.tiles.push_back(
                cutter.tile(bitmap, recipe.density, shown, tiled ? kTileOverlap : 0));
        }
    }
    if (picture.tiles.size() > kMostTilesDrawnSmall) {
        // Halves until the longer side fits, and the density with it, so the thumbnail still spans
        // the same part of the picture: 3000 texels at density 2 become 1500, 750 and then 375 at
        // 0.25. This overwrites `bitmap`, so the tiles have to be cut first.
        double density = recipe.density;
        for (; std::max(bitmap.width, bitmap.height) > kThumbnailSize; density /= 2) {
            bitmap = bitmap.halved();
        }
        picture.thumbnail =
            cutter.tile(bitmap, density, {0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height}, 0);
    }
    return platform::pack(picture);
}

}  // namespace

Painting paint(const Rect& area, double density, const std::function<void(cairo_t*)>& draw) {
    Painting painting{area, density,
                      Bitmap(static_cast<int>(std::ceil(area.width * density)),
                             static_cast<int>(std::ceil(area.height * density)))};
    Bitmap& bitmap = painting.bitmap;
    // Cairo draws straight into the bitmap's own bytes, so these must stay in place until the
    // surface is finished. The context is declared after the surface and so is destroyed before
    // it.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, 4 * bitmap.width),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()),
                                                          cairo_destroy);
    // Cairo applies the later call to a point first: the area's corner moves to zero and the
    // result is then scaled. For an area from -10 at density 2, x = 0 lands on texel 20.
    cairo_scale(cr.get(), density, density);
    cairo_translate(cr.get(), -area.x, -area.y);
    draw(cr.get());
    // Completes any pending drawing before the bytes are changed by hand. The colours remain
    // multiplied by their alpha, as Cairo stores them.
    cairo_surface_finish(surface.get());
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        std::swap(bitmap.bytes[i], bitmap.bytes[i + 2]);  // Cairo has blue first.
    }
    return painting;
}

std::string encodePicture(const PictureRecipe& recipe, const Painting& painting) {
    const Rect area = recipe.box.grown(recipe.bleed);
    // Where the wanted part starts in the painting, in texels. A part from 5 in a painting from
    // -10 at density 2 starts at 30; one from 5.25 would start at 30.5 and is refused, as nothing
    // is resampled here.
    const double left = (area.x - painting.area.x) * painting.density;
    const double top = (area.y - painting.area.y) * painting.density;
    const int width = static_cast<int>(std::ceil(area.width * recipe.density));
    const int height = static_cast<int>(std::ceil(area.height * recipe.density));
    const auto whole = [](double texels) { return std::abs(texels - std::round(texels)) < 1e-6; };
    if (recipe.density != painting.density || !whole(left) || !whole(top) || left < 0 || top < 0 ||
        std::lround(left) + width > painting.bitmap.width ||
        std::lround(top) + height > painting.bitmap.height) {
        throw std::invalid_argument("the painting does not cover the picture");
    }
    return encodeBitmap(recipe, area,
                        painting.bitmap.cut(static_cast<int>(std::lround(left)),
                                            static_cast<int>(std::lround(top)), width, height));
}

// The painting is made to measure here, so the checks of the other overload are not needed.
std::string encodePicture(const PictureRecipe& recipe, const std::function<void(cairo_t*)>& draw) {
    const Rect area = recipe.box.grown(recipe.bleed);
    return encodeBitmap(recipe, area, paint(area, recipe.density, draw).bitmap);
}

}  // namespace bake
