/*
 * Parses small maps written as text and checks what is drawn for them. `paint` renders a map into
 * a pixel vector, so pictures can be compared whole, between themes or with and without a mark.
 * Where the choice of a prop matters, the scene is asked for its name instead of its pixels.
 * Mistakes in a map must arrive as a `SourceError` carrying the line, counted from 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "bake/maps/MapPainter.h"
#include "bake/maps/Scene.h"
#include "platform/SourceError.h"

namespace bake {
namespace {

// A cell is 32 pixels and the first row sets the width, so 3 rows of 7 signs give 224 by 96
// pixels.
std::vector<uint32_t> paint(const std::string& text, int page = 0) {
    const MapFile map = MapFile::parse(text);
    const int width = 32 * static_cast<int>(map.rows[0].size());
    const int height = 32 * static_cast<int>(map.rows.size());
    // Cairo draws straight into this memory without copying it, so it is declared before the
    // surface and outlives it.
    std::vector<uint32_t> pixels(width * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_RGB24, width, height, 4 * width),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(image.get()),
                                                                cairo_destroy);
    paintMap(cr.get(), map, page, MISTIDE_ASSETS "/maps/props");
    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers the whole painting.
    EXPECT_EQ(cairo_status(cr.get()), CAIRO_STATUS_SUCCESS);
    return pixels;
}

TEST(MapPainter, EveryThemePaintsEveryTerrainInItsOwnWayAndTheSameTwice) {
    // Starts with a line break because it is appended directly to the theme's name.
    const std::string grid = "\ngrid\n#i#%H%B\n.,o^/^B\n~=~T+X*\n";
    std::set<std::vector<uint32_t>> pictures;
    for (const char* theme : {"cabin",
                              "village",
                              "forest",
                              "mountain",
                              "palace",
                              "river",
                              "camp",
                              "town",
                              "cave",
                              "lava",
                              "library",
                              "dungeon",
                              "fairywood",
                              "crypt",
                              "void",
                              "mossy_crypt",
                              "flooded_dungeon",
                              "scorched_dungeon",
                              "frosted_crypt",
                              "gilded_crypt"}) {
        const std::string text = "theme " + (theme + grid);
        const std::vector<uint32_t> picture = paint(text);
        // Compared inside EXPECT_TRUE, so that a failure names the theme instead of printing
        // thousands of pixels.
        EXPECT_TRUE(picture == paint(text)) << theme;
        // `insert` reports false when an earlier theme already gave the same picture; the message
        // names the later of the two.
        EXPECT_TRUE(pictures.insert(picture).second) << theme;
    }
}

TEST(MapPainter, AnExitShowsOnlyWhereItCanBeWalkedOn) {
    auto with = [](const std::string& mark) {
        return paint("theme void\n" + mark + "\ngrid\n#.\n");
    };
    // Marks give the row, then the column: 0 0 is the wall `#` and 0 1 the floor beside it. An
    // exit in the wall must leave the picture unchanged to the pixel.
    EXPECT_TRUE(with("exit 0 0") == with(""));
    EXPECT_FALSE(with("exit 0 1") == with(""));
}

TEST(MapPainter, RefusesUnknownThemesAndMarks) {
    EXPECT_THROW(paint("theme moon\ngrid\n.\n"), platform::SourceError);
    try {
        paint("theme cave\nbox 0 0\nteapot 0 0\ngrid\n.\n");
        FAIL() << "the teapot was accepted";
    } catch (const platform::SourceError& error) {
        EXPECT_EQ(error.line, 3);
    }
}

TEST(MapPainter, AStairShowsWhichWayItGoesAndADoorOnTheEdgeLeadsOffIt) {
    // Seen from page 1, the first two doors lie inside the 3 by 4 grid and lead to pages 2 and 0,
    // down and up. The other four lie on an edge, and there the side decides: the door at 0 1 also
    // leads to page 0, yet is a passage north.
    const MapFile map = MapFile::parse(
        "theme dungeon\n"
        "door 1 1 to 2\ndoor 1 2 to 0\ndoor 0 1 to 0 at 3 3\n"
        "door 2 2 to 3\ndoor 1 0 to 2\ndoor 1 3 to 0\n"
        "grid\n#..#\n....\n#..#\n");
    // One pixel is enough, as only the names of the props are examined.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(image.get()),
                                                                cairo_destroy);
    maps::Canvas canvas(cr.get());
    maps::Props props(canvas, MISTIDE_ASSETS "/maps/props");
    const maps::Scene scene{map, *maps::themeNamed("dungeon"), canvas, props, 1};
    std::vector<std::string> drawn;
    for (const MapFile::Mark& mark : map.marks) drawn.push_back(scene.propOf(mark));
    EXPECT_EQ(drawn, (std::vector<std::string>{"stairs_down", "stairs_up", "passage_north",
                                               "passage_south", "passage_west", "passage_east"}));
}

TEST(MapPainter, ADoorSaysWhereItLeadsAndNothingElseDoes) {
    EXPECT_EQ(MapFile::parse("door 0 0 to 2 at 3 4\ngrid\n.\n").marks[0].to->arrive, (Cell{3, 4}));
    for (const char* header : {"door 0 0", "door 0 0 to", "door 0 0 into 1", "door 0 0 to 1 at 2",
                               "door 0 0 to 1 by", "door 0 0 to 1 at 2 2 3", "box 0 0 to 1"}) {
        try {
            MapFile::parse(std::string("theme cave\n") + header + "\ngrid\n.\n");
            // Does not leave the test, so the remaining headers are still tried.
            ADD_FAILURE() << header << " was accepted";
        } catch (const platform::SourceError& error) {
            EXPECT_EQ(error.line, 2) << header;
        }
    }
}

}  // namespace
}  // namespace bake
