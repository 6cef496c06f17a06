#include "bake/maps/Margin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "bake/maps/MapPainter.h"
#include "bake/maps/Noise.h"
#include "bake/maps/Props.h"
#include "bake/maps/Scene.h"
#include "bake/maps/Theme.h"
#include "bake/maps/Walls.h"
#include "platform/SourceError.h"

namespace bake {

using namespace maps;

namespace {

/// The painter's patterns repeat every 2, 3 or 4 cells; a grid grown by a multiple of all three
/// lays them out as the map's own picture does.
constexpr int kPatterns = 12;
/// As far as the camera sees and a cell further, so that what stands on the last cells is whole.
constexpr int kGrowth =
    (static_cast<int>(camera::kFarthest / kTile) + 2 + kPatterns - 1) / kPatterns * kPatterns;
/// How far past kClearWidth the line where the world begins to sink wanders, and how far the
/// line where it has sunk wanders to either side besides.
constexpr double kRagged = kTile / 2;
constexpr double kWandering = kTile;
/// Outdoors the world softens as it begins to sink: over kSoftening, until a point of it spreads
/// kSoftened to either side, which is as soft as what lies further out, and then further, by a
/// cell for every kSofter, as it recedes.
constexpr double kSoftening = kTile;
constexpr double kSoftened = 4;
constexpr double kSofter = 8;
/// Under a roof and under the earth, the tops of the walls past the edge show their stone, which
/// comes in over this much, so that the map's own bare tops do not end in a seam, and goes again
/// over a cell as the world sinks into the dark, where it would not be seen.
constexpr double kStoneComingIn = kTile / 2;

/// What the grid's symbol becomes where the world runs on from an edge: houses, furniture and
/// fences stop at the edge, a ladder's cliff goes on without it, and a lamp is the map's own.
char runOn(char symbol) {
    switch (symbol) {
        case 'B':
        case 'o':
        case '+': return '.';
        case 'H': return '%';
        case 'i': return '#';
        default: return symbol;
    }
}

/// What grows over open ground further out, if anything.
char countryOf(Beyond beyond, Point place) {
    switch (beyond) {
        case Beyond::Woods: return 'T';
        case Beyond::Heights: return noise(place, 150, 92) < 0.5 ? '#' : 'T';
        case Beyond::Rock:
        case Beyond::Abyss: return '#';
        default: return 0;
    }
}

Theme themeOf(const MapFile& map) {
    const std::optional<Theme> theme = themeNamed(map.theme);
    if (!theme) throw platform::SourceError(1, "unknown theme " + map.theme);
    return *theme;
}

bool isOpen(char symbol) { return symbol == '.' || symbol == '^'; }

/// Under a roof, under the earth or in the deep: walls and ways run straight on, into a dark
/// that costs little to store.
bool isEnclosed(Beyond beyond) {
    return beyond == Beyond::Vaults || beyond == Beyond::Rooms || beyond == Beyond::Abyss;
}

/// How many cells `cell` lies outside a map of `rows` by `cols`, counting across a corner as one.
int cellsOutside(Cell cell, int rows, int cols) {
    return std::max({0, -cell.row, cell.row - rows + 1, -cell.col, cell.col - cols + 1});
}

/// The symbol of a cell off the map: that of the edge cell it looks back to. Outdoors the line
/// back wanders, further the further out, so that the edge does not run on in stripes; walls
/// and the ways between them run straight on.
char lookBack(const MapFile& map, const Theme& theme, Cell cell) {
    const int rows = static_cast<int>(map.rows.size());
    const int cols = static_cast<int>(map.rows[0].size());
    const int out = cellsOutside(cell, rows, cols);
    const Point place = boxOf(cell).centre();
    const double reach = isEnclosed(theme.beyond) ? 0 : 0.9 * std::max(0, out - 1);
    const auto wander = [&](int salt) {
        return static_cast<int>(std::lround((noise(place, 96, salt) - 0.5) * 2 * reach));
    };
    const bool acrossRows = cell.col < 0 || cell.col >= cols;
    const bool acrossCols = cell.row < 0 || cell.row >= rows;
    const int row =
        std::clamp(cell.row + (acrossRows && !acrossCols ? wander(90) : 0), 0, rows - 1);
    const int col =
        std::clamp(cell.col + (acrossCols && !acrossRows ? wander(91) : 0), 0, cols - 1);
    const char symbol = runOn(map.rows[row][col]);
    if (out < 2 || !isOpen(symbol)) return symbol;
    // The country closes in over the open ground, in clumps that grow thicker with distance.
    const double cover = std::min(0.9, 0.25 + 0.2 * (out - 1));
    const char country = countryOf(theme.beyond, place);
    return country && noise(place, 70, 93) < cover ? country : symbol;
}

/// How what lies further out sinks into the mist or into the dark. Its tone is near the mist's
/// own.
struct Distance {
    Rgb tone;
    double strength;  ///< How much of the world it hides, once the world has sunk into it.
    double sinking;   ///< Over how far the world sinks into it.
};

Distance distanceOf(Beyond beyond) {
    switch (beyond) {
        case Beyond::Woods:
        case Beyond::Heights: return {0x1c1940, 0.8, 6 * kTile};
        case Beyond::Rooms: return {0x0c0a1c, 0.97, 3 * kTile};
        // The stars go on, dimmer.
        case Beyond::Abyss: return {0x0e0c20, 0.6, 6 * kTile};
        default: return {0x0e0c20, 0.94, 3 * kTile};
    }
}

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// How far `at` lies outside a map of `size`.
double outside(Point at, Point size) {
    return Point{std::max({0.0, -at.x, at.x - size.x}), std::max({0.0, -at.y, at.y - size.y})}
        .length();
}

/// The texels that `cr` paints on, premultiplied ARGB.
struct Texels {
    uint32_t* data;
    int width;
    int height;
    int stride;  ///< In texels.

    uint32_t& at(int x, int y) const { return data[y * stride + x]; }
};

/// Spreads each texel over its neighbours, along rows and then down columns, as far as
/// `spread` says for it: a tent `spread` texels to either side, none at 1.
void blur(const Texels& texels, const std::vector<float>& spread) {
    std::vector<uint32_t> across(texels.width * texels.height);
    for (const bool down : {false, true}) {
        for (int y = 0; y < texels.height; ++y) {
            for (int x = 0; x < texels.width; ++x) {
                const int i = y * texels.width + x;
                const double half = spread[i];
                const auto from = [&](int step) {
                    return down ? across[std::clamp(y + step, 0, texels.height - 1) * texels.width +
                                         x]
                                : texels.at(std::clamp(x + step, 0, texels.width - 1), y);
                };
                double sum[4] = {}, weights = 0;
                for (int step = -static_cast<int>(half); step <= static_cast<int>(half); ++step) {
                    const double weight = 1 - std::abs(step) / half;
                    if (weight <= 0) continue;
                    const uint32_t texel = from(step);
                    for (int channel = 0; channel < 4; ++channel) {
                        sum[channel] += weight * (texel >> 8 * channel & 255);
                    }
                    weights += weight;
                }
                uint32_t blurred = 0;
                for (int channel = 0; channel < 4; ++channel) {
                    blurred |= static_cast<uint32_t>(sum[channel] / weights + 0.5) << 8 * channel;
                }
                (down ? texels.at(x, y) : across[i]) = blurred;
            }
        }
    }
}

/// Works on the texels already painted: from a ragged line a little further out than
/// kClearWidth, they take the tone of the distance by degrees, and the line where they have
/// taken it all wanders further. Outdoors they soften as they go. The mist drifts, and a grain
/// keeps the tone from stepping in bands.
void recede(cairo_t* cr, Point size, const Distance& distance, bool softens) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    const Texels texels{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target)),
                        cairo_image_surface_get_width(target),
                        cairo_image_surface_get_height(target),
                        cairo_image_surface_get_stride(target) / 4};
    const auto place = [cr](int x, int y) {
        Point at{x + 0.5, y + 0.5};
        cairo_device_to_user(cr, &at.x, &at.y);
        return at;
    };
    /// How far past the line where it begins to sink, in map pixels.
    std::vector<float> sinking(texels.width * texels.height);
    for (int y = 0; y < texels.height; ++y) {
        for (int x = 0; x < texels.width; ++x) {
            const Point at = place(x, y);
            sinking[y * texels.width + x] = static_cast<float>(
                std::max(0.0, outside(at, size) - kClearWidth - kRagged * noise(at, 40, 94)));
        }
    }
    if (softens) {
        double texelsAPixel = 1, unused = 0;
        cairo_user_to_device_distance(cr, &texelsAPixel, &unused);
        std::vector<float> spread(sinking.size());
        for (size_t i = 0; i < spread.size(); ++i) {
            const double further = std::max(0.0, sinking[i] - kSoftening);
            const double half = kSoftened * smooth(sinking[i] / kSoftening) + further / kSofter;
            spread[i] = static_cast<float>(1 + std::min(half, 3 * kSoftened) * texelsAPixel);
        }
        blur(texels, spread);
    }
    for (int y = 0; y < texels.height; ++y) {
        for (int x = 0; x < texels.width; ++x) {
            const double past = sinking[y * texels.width + x];
            if (past == 0) continue;
            const Point at = place(x, y);
            const double wandered =
                (noise(at, 96, 97) - 0.5) * 2 * kWandering * smooth(past / kTile);
            const double share = distance.strength * smooth((past + wandered) / distance.sinking);
            const Rgb tone = mix(distance.tone, 0, 0.4 * noise(at, 120, 95));
            // Grain as coarse as a compressed block, or it would be smoothed away with the rest.
            const double grain = (noise(at, 6, 96) - 0.5) * 4 * share;
            uint32_t& texel = texels.at(x, y);
            const double alpha = texel >> 24;
            uint32_t mixed = texel & 0xff000000u;
            for (const int shift : {16, 8, 0}) {
                const double value = (texel >> shift & 255) * (1 - share) +
                                     (tone >> shift & 255) * alpha / 255 * share + grain;
                mixed |= static_cast<uint32_t>(std::clamp(value, 0.0, alpha) + 0.5) << shift;
            }
            texel = mixed;
        }
    }
    cairo_surface_mark_dirty(target);
}

/// Over the tops of the walls of `world`, already painted on `cr` where the map is `size`, the
/// stone of their faces, coming in from the edge, so that they do not run on bare where the
/// map's own floor would be the liveliest thing in sight. The map itself is left as it is.
void paintStoneBeyond(cairo_t* cr, const MapFile& world, const Theme& theme, Point size,
                      double shift, const std::filesystem::path& propsFolder) {
    cairo_surface_t* target = cairo_get_target(cr);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> coming(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    unsigned char* share = cairo_image_surface_get_data(coming.get());
    const int stride = cairo_image_surface_get_stride(coming.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Point at{x + 0.5, y + 0.5};
            cairo_device_to_user(cr, &at.x, &at.y);
            const double out = outside(at, size);
            const double shown =
                smooth(out / kStoneComingIn) * (1 - smooth((out - kClearWidth) / kTile));
            share[y * stride + x] = static_cast<unsigned char>(255 * shown + 0.5);
        }
    }
    cairo_surface_mark_dirty(coming.get());
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_translate(cr, -shift, -shift);
    {
        Canvas canvas(cr);
        Props props(canvas, propsFolder);
        paintMasonryOnTop({world, theme, canvas, props});
    }
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, coming.get(), 0, 0);
    cairo_restore(cr);
}

}  // namespace

double sharpnessOf(const MapFile& map) {
    const Beyond beyond = themeOf(map).beyond;
    // The stars shine through the distance; the rest is gone into the dark.
    if (beyond == Beyond::Abyss) return camera::kFarthest;
    if (isEnclosed(beyond)) return kClearWidth + kRagged + kWandering + distanceOf(beyond).sinking;
    // Then it is as soft as what lies further out.
    return kClearWidth + kRagged + kSoftening;
}

MapFile grownMap(const MapFile& map, int cells, int page) {
    const Theme theme = themeOf(map);
    MapFile grown{map.theme, {}, {}};
    const int rows = static_cast<int>(map.rows.size());
    const int cols = static_cast<int>(map.rows[0].size());
    for (int row = -cells; row < rows + cells; ++row) {
        std::string& line = grown.rows.emplace_back();
        for (int col = -cells; col < cols + cells; ++col) {
            const bool onMap = cellsOutside({row, col}, rows, cols) == 0;
            line += onMap ? map.rows[row][col] : lookBack(map, theme, {row, col});
        }
    }
    for (MapFile::Mark mark : map.marks) {
        // Which way a door leads depends on where the edge is, so it is drawn as it was.
        if (mark.kind == "door") mark = {propOfMark(map, mark, page), mark.cell, mark.line, {}};
        mark.cell = mark.cell + Cell{cells, cells};
        grown.marks.push_back(mark);
    }
    return grown;
}

MapFile worldOf(const MapFile& map, int page) { return grownMap(map, kGrowth, page); }

void paintWorld(cairo_t* cr, const MapFile& map, int page,
                const std::filesystem::path& propsFolder) {
    const MapFile grown = worldOf(map, page);
    const double shift = kGrowth * kTile;
    cairo_save(cr);
    cairo_translate(cr, -shift, -shift);
    paintMap(cr, grown, page, propsFolder);
    cairo_restore(cr);
    const Point size{kTile * map.rows[0].size(), kTile * map.rows.size()};
    const Theme theme = themeOf(map);
    if (isEnclosed(theme.beyond)) paintStoneBeyond(cr, grown, theme, size, shift, propsFolder);
    recede(cr, size, distanceOf(theme.beyond), !isEnclosed(theme.beyond));
}

}  // namespace bake
