#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bake/maps/MapPainter.h"
#include "bake/maps/Margin.h"

namespace bake {
namespace {

/// What `painter` paints of `map` over `grown` pixels around it, one texel a pixel, as ARGB.
struct Painted {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[y * width + x]; }
};

using Painter = std::function<void(cairo_t*, const MapFile&)>;

const Painter kWorld = [](cairo_t* cr, const MapFile& map) {
    paintWorld(cr, map, 0, MISTIDE_ASSETS "/maps/props");
};

Painted paint(const std::string& text, int grown, const Painter& painter = kWorld) {
    const MapFile map = MapFile::parse(text);
    Painted painted{32 * static_cast<int>(map.rows[0].size()) + 2 * grown,
                    32 * static_cast<int>(map.rows.size()) + 2 * grown,
                    {}};
    painted.pixels.resize(painted.width * painted.height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(painted.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, painted.width, painted.height,
                                            4 * painted.width),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(image.get()),
                                                                cairo_destroy);
    cairo_translate(cr.get(), grown, grown);
    painter(cr.get(), map);
    EXPECT_EQ(cairo_status(cr.get()), CAIRO_STATUS_SUCCESS);
    return painted;
}

/// The painter's picture of the world around the map, as paintWorld paints it but for what
/// distance does to it.
const Painter kNear = [](cairo_t* cr, const MapFile& map) {
    const MapFile world = worldOf(map, 0);
    const double shift = 32.0 * (world.rows.size() - map.rows.size()) / 2;
    cairo_translate(cr, -shift, -shift);
    paintMap(cr, world, 0, MISTIDE_ASSETS "/maps/props");
};

int brightness(uint32_t pixel) {
    return (pixel >> 16 & 255) * 299 / 1000 + (pixel >> 8 & 255) * 587 / 1000 +
           (pixel & 255) * 114 / 1000;
}

std::vector<std::string> grown(const std::string& text, int cells) {
    return grownMap(MapFile::parse(text), cells, 0).rows;
}

TEST(Margin, TheEdgeRunsOnWithoutWhatStopsThere) {
    // Houses, furniture, fences, ladders and lamps stop at the edge; the rest goes on.
    const auto rows = grown("theme village\ngrid\nBo+Hi~*X%,\n..........\n", 3);
    ASSERT_EQ(rows.size(), 2u + 6);
    ASSERT_EQ(rows[0].size(), 10u + 6);
    EXPECT_EQ(rows[2].substr(3, 10), "...%#~*X%,");
    EXPECT_EQ(rows[3].substr(3, 10), "Bo+Hi~*X%,");
    EXPECT_EQ(rows[5].substr(2, 12), "............");
    // Beside the map the edge goes on, and further out trees close in on the open ground.
    EXPECT_EQ(rows[3].substr(2, 1), ".");
    EXPECT_EQ(rows[4].substr(2, 1), ".");
    int trees = 0;
    for (const std::string& row : rows)
        trees += static_cast<int>(std::count(row.begin(), row.end(), 'T'));
    EXPECT_GT(trees, 0);
    for (const std::string& row : {rows[0], rows[1], rows[6], rows[7]}) {
        EXPECT_EQ(row.find_first_of("Bo+Hi"), std::string::npos) << row;
    }
}

TEST(Margin, SeaStaysSeaAndVaultsRunStraightOn) {
    for (const std::string& row : grown("theme forest\ngrid\n~~~\n~~~\n", 5)) {
        EXPECT_EQ(row, std::string(13, '~'));
    }
    // A corridor that leaves a vault goes on between its walls, however far.
    for (const std::string& row : grown("theme dungeon\ngrid\n#.#\n#.#\n", 4)) {
        EXPECT_EQ(row.substr(4, 3), "#.#") << row;
    }
}

TEST(Margin, ADoorIsDrawnAsItWasOnTheMap) {
    const MapFile map = grownMap(
        MapFile::parse("theme dungeon\ndoor 0 1 to 1\nbox 1 1\ngrid\n#.#\n#.#\n#.#\n"), 4, 0);
    ASSERT_EQ(map.marks.size(), 2u);
    EXPECT_EQ(map.marks[0].kind, "passage_north");
    EXPECT_EQ(map.marks[0].cell, (Cell{4, 5}));
    EXPECT_FALSE(map.marks[0].to);
    EXPECT_EQ(map.marks[1].kind, "box");
    EXPECT_EQ(map.marks[1].cell, (Cell{5, 5}));
}

TEST(Margin, TheWorldIsSolidAsFarAsTheCameraSees) {
    const int reach = static_cast<int>(camera::kFarthest);
    for (const char* text :
         {"theme river\ngrid\nT.~\n.^.\n,,,\n", "theme crypt\ngrid\n#.#\n#o#\n"}) {
        const Painted world = paint(text, reach);
        for (int y = 0; y < world.height; ++y) {
            for (int x = 0; x < world.width; ++x) {
                ASSERT_EQ(world.at(x, y) >> 24, 255u) << text << x << ',' << y;
            }
        }
    }
}

TEST(Margin, PastTheEdgeTheWorldLooksAsTheMapForTwoCellsAndSinksFromARaggedLine) {
    const int reach = 240;
    for (const char* text : {"theme crypt\ngrid\n.....\n.#.#.\n.....\n.#.#.\n.....\n",
                             "theme forest\ngrid\n.T.,.\n...,.\nT..,T\n...,.\n.T.,.\n"}) {
        const Painted world = paint(text, reach);
        const Painted plain = paint(text, reach, kNear);
        // Outwards from the left edge, row by row: where it first changes.
        int nearest = reach, furthest = 0;
        double nearby = 0, far = 0;
        for (int y = reach; y < world.height - reach; ++y) {
            int out = 0;
            while (out < reach && world.at(reach - 1 - out, y) == plain.at(reach - 1 - out, y)) {
                ++out;
            }
            nearest = std::min(nearest, out);
            furthest = std::max(furthest, out);
            const auto change = [&](int past) {
                const int x = reach - 1 - std::min(past, reach - 1);
                return std::abs(brightness(world.at(x, y)) - brightness(plain.at(x, y)));
            };
            nearby += change(out + 8);
            far += change(reach - 8);
        }
        EXPECT_GE(nearest, kClearWidth) << text;
        EXPECT_GE(furthest - nearest, 10) << text;
        // It goes on sinking.
        EXPECT_LT(nearby, far / 2) << text;
    }
}

TEST(Margin, UnderARoofTheWallsPastTheEdgeShowTheirStoneForTwoCells) {
    // A thick wall against the east edge. Its bare top in the middle is the plainest the map
    // draws; past the edge, from half a cell to two cells out, the stone of the wall shows.
    // Detail is the mean change of brightness between a pixel and its neighbours.
    constexpr int kReach = 96, kCell = 32;
    const std::string grid =
        "grid\n#######\n#######\n...####\n...####\n...####\n#######\n#######\n";
    for (const char* theme : {"palace", "dungeon", "cabin", "library"}) {
        const std::string text = std::string("theme ") + theme + "\n" + grid;
        const Painted world = paint(text, kReach);
        const Painted plain = paint(text, kReach, kNear);
        const auto detail = [&](int left, int top, int right, int bottom) {
            double sum = 0;
            for (int y = kReach + top; y < kReach + bottom; ++y) {
                for (int x = kReach + left; x < kReach + right; ++x) {
                    sum +=
                        std::abs(4 * brightness(world.at(x, y)) - brightness(world.at(x - 1, y)) -
                                 brightness(world.at(x + 1, y)) - brightness(world.at(x, y - 1)) -
                                 brightness(world.at(x, y + 1)));
                }
            }
            return sum / ((right - left) * (bottom - top));
        };
        const double bare = detail(5 * kCell + 4, 3 * kCell + 4, 6 * kCell - 4, 4 * kCell - 4);
        const double beyond = detail(7 * kCell + 16, 2 * kCell, 7 * kCell + 64, 5 * kCell);
        EXPECT_GE(beyond, 3 * bare + 2) << theme << ": bare top " << bare;
        // The map's own picture is as it was.
        for (int y = kReach; y < world.height - kReach; ++y) {
            for (int x = kReach; x < world.width - kReach; ++x) {
                ASSERT_EQ(world.at(x, y), plain.at(x, y)) << theme << ' ' << x << ',' << y;
            }
        }
    }
}

}  // namespace
}  // namespace bake
