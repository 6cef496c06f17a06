#include "bake/maps/Margin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bake/maps/MapPainter.h"
#include "bake/maps/Noise.h"
#include "bake/maps/Scene.h"
#include "bake/maps/Theme.h"
#include "platform/SourceError.h"

namespace bake {

using namespace maps;

namespace {

/// The painter's patterns repeat every 2, 3 or 4 cells; a grid grown by a multiple of all three
/// lays them out as the map's own picture does.
constexpr int kGrowth = 12;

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
/// own, so that where it thins out into the mist no line shows.
struct Distance {
    Rgb tone;
    double strength;   ///< At the rim.
    double steepness;  ///< Below 1 it darkens soon after the edge.
};

Distance distanceOf(Beyond beyond) {
    switch (beyond) {
        case Beyond::Woods:
        case Beyond::Heights: return {0x1c1940, 0.7, 1.6};
        case Beyond::Rooms: return {0x0c0a1c, 0.97, 0.55};
        // The stars go on, dimmer.
        case Beyond::Abyss: return {0x0e0c20, 0.6, 1};
        default: return {0x0e0c20, 0.94, 0.7};
    }
}

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// Works on the texels already painted: further from the map, they take the tone of the distance,
/// and within the last stretch they thin out into the mist, along a ragged line.
void recede(cairo_t* cr, Point size, double reach, const Distance& distance) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const int stride = cairo_image_surface_get_stride(target);
    const double toneRed = distance.tone >> 16 & 255, toneGreen = distance.tone >> 8 & 255,
                 toneBlue = distance.tone & 255;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            Point at{x + 0.5, y + 0.5};
            cairo_device_to_user(cr, &at.x, &at.y);
            const Point out{std::max({0.0, -at.x, at.x - size.x}),
                            std::max({0.0, -at.y, at.y - size.y})};
            const double far = out.length();
            if (far == 0) continue;
            const double share =
                distance.strength * std::pow(smooth(far / kMarginWidth), distance.steepness);
            // Gone by the last texel's middle, even where they are two pixels across.
            const double rim = reach - 1;
            const double fadeFrom = rim - 29 + 12 * noise(at, 36, 94);
            const double kept = 1 - smooth((far - fadeFrom) / (rim - fadeFrom));
            const uint32_t texel = row[x];
            const double alpha = texel >> 24;
            const auto channel = [&](int shift, double tone) {
                const double mixed =
                    (texel >> shift & 255) * (1 - share) + tone * alpha / 255 * share;
                return static_cast<uint32_t>(std::lround(mixed * kept)) << shift;
            };
            row[x] = static_cast<uint32_t>(std::lround(alpha * kept)) << 24 | channel(16, toneRed) |
                     channel(8, toneGreen) | channel(0, toneBlue);
        }
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace

double marginOf(const MapFile& map) {
    const std::optional<Theme> theme = themeNamed(map.theme);
    if (!theme) throw platform::SourceError(1, "unknown theme " + map.theme);
    return isEnclosed(theme->beyond) ? 2 * kMarginWidth : kMarginWidth;
}

MapFile grownMap(const MapFile& map, int cells, int page) {
    const std::optional<Theme> theme = themeNamed(map.theme);
    if (!theme) throw platform::SourceError(1, "unknown theme " + map.theme);
    MapFile grown{map.theme, {}, {}};
    const int rows = static_cast<int>(map.rows.size());
    const int cols = static_cast<int>(map.rows[0].size());
    for (int row = -cells; row < rows + cells; ++row) {
        std::string& line = grown.rows.emplace_back();
        for (int col = -cells; col < cols + cells; ++col) {
            const bool onMap = cellsOutside({row, col}, rows, cols) == 0;
            line += onMap ? map.rows[row][col] : lookBack(map, *theme, {row, col});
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

void paintWorld(cairo_t* cr, const MapFile& map, int page,
                const std::filesystem::path& propsFolder) {
    const MapFile grown = grownMap(map, kGrowth, page);
    const double shift = kGrowth * kTile;
    cairo_save(cr);
    cairo_translate(cr, -shift, -shift);
    {
        const ChanceOrigin origin({shift, shift});
        paintMap(cr, grown, page, propsFolder);
    }
    cairo_restore(cr);
    const Point size{kTile * map.rows[0].size(), kTile * map.rows.size()};
    recede(cr, size, marginOf(map), distanceOf(themeNamed(map.theme)->beyond));
}

}  // namespace bake
