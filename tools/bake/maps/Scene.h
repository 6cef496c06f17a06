#pragma once

#include <string_view>

#include "bake/maps/Area.h"
#include "bake/maps/Canvas.h"
#include "bake/maps/Props.h"
#include "bake/maps/Theme.h"
#include "game/maps/MapFile.h"

namespace bake {

/// What every layer of the picture works from.
struct Scene {
    const MapFile& map;
    const Theme& theme;
    Canvas& canvas;
    Props& props;

    /// The cells written with any of these symbols.
    Area cellsOf(std::string_view symbols) const {
        return {static_cast<int>(map.rows.size()), static_cast<int>(map.rows[0].size()),
                [&](Cell cell) { return symbols.find(symbolAt(cell)) != symbols.npos; }};
    }

    Area everywhere() const { return ~cellsOf(""); }

    Area marked() const {
        return everywhere().where([&](Cell cell) {
            for (const MapFile::Mark& mark : map.marks) {
                if (mark.cell == cell) return true;
            }
            return false;
        });
    }

    char symbolAt(Cell cell) const { return map.rows[cell.row][cell.col]; }
};

}  // namespace bake
