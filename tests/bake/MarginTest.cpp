#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bake/maps/Margin.h"

namespace bake {
namespace {

/// What paintWorld paints over `grown` pixels around the map, one texel a pixel, as ARGB.
struct Painted {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[y * width + x]; }
};

Painted paint(const std::string& text, int grown) {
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
    paintWorld(cr.get(), map, 0, MISTIDE_ASSETS "/maps/props");
    EXPECT_EQ(cairo_status(cr.get()), CAIRO_STATUS_SUCCESS);
    return painted;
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

TEST(Margin, TheMapsPictureIsTheHeartOfTheWorldsAndTheWorldThinsOutAtItsRim) {
    // Further in the dark, which costs little, for the camera that centres on someone by an edge.
    EXPECT_EQ(marginOf(MapFile::parse("theme river\ngrid\n.\n")), 160);
    EXPECT_EQ(marginOf(MapFile::parse("theme crypt\ngrid\n.\n")), 320);
    for (const char* text :
         {"theme river\ngrid\nT.~\n.^.\n,,,\n", "theme crypt\ngrid\n#.#\n#o#\n"}) {
        const int reach = static_cast<int>(marginOf(MapFile::parse(text)));
        const Painted map = paint(text, 0);
        const Painted world = paint(text, reach);
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                ASSERT_EQ(map.at(x, y), world.at(x + reach, y + reach)) << text << x << ',' << y;
            }
        }
        for (int y = 0; y < world.height; ++y) {
            EXPECT_EQ(world.at(0, y) >> 24, 0u) << text;
            EXPECT_EQ(world.at(world.width - 1, y) >> 24, 0u) << text;
        }
        // Beside the map it is solid ground, as far as the camera may scroll.
        for (int y = reach; y < reach + map.height; ++y) {
            for (const int out : {1, 60, 120, reach > 160 ? 160 : 100}) {
                EXPECT_EQ(world.at(reach - out, y) >> 24, 255u) << text << out << ',' << y;
                EXPECT_EQ(world.at(world.width - reach - 1 + out, y) >> 24, 255u) << text << out;
            }
        }
    }
}

}  // namespace
}  // namespace bake
