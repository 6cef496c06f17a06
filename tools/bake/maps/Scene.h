#pragma once

#include <string_view>

#include "bake/maps/Area.h"
#include "bake/maps/Canvas.h"
#include "bake/maps/Props.h"
#include "bake/maps/Theme.h"
#include "game/maps/MapFile.h"

namespace bake::maps {

/// The prop that draws a mark of `map`, the `page` of its stage. An ornament is named after its
/// prop.
std::string propOfMark(const MapFile& map, const MapFile::Mark& mark, int page);

/// What every layer of the picture works from.
struct Scene {
    const MapFile& map;
    const Theme& theme;
    Canvas& canvas;
    Props& props;
    int page = 0;  ///< Of the stage's pages, which the map's doors lead between.

    char symbolAt(Cell cell) const { return map.rows[cell.row][cell.col]; }
    /// The cells written with any of these symbols.
    Area cellsOf(std::string_view symbols) const;
    Area everywhere() const { return ~cellsOf(""); }
    /// The cells that marks take up.
    Area marked() const;
    /// The prop that draws a mark. An ornament is named after its prop.
    std::string propOf(const MapFile::Mark& mark) const;
};

}  // namespace bake::maps
