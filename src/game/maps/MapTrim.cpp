/*
 * Hangs a lantern by night at the foot of each unbroken run of building cells down a column.
 */
#include "game/maps/MapTrim.h"

#include "game/Main.h"
#include "game/plots/Plot.h"

MapTrim::MapTrim(const Plot& plot) {
    ignoresPointer = true;
    if (plot.tianQi == TimeOfDay::Night) hangLanterns(plot);
}

void MapTrim::hangLanterns(const Plot& plot) {
    const auto isBuilt = [&](int row, int col) {
        return row < std::ssize(plot.map) && plot.map[row][col] == TerrainCode::Building;
    };
    for (int row = 0; row < std::ssize(plot.map); ++row) {
        for (int col = 0; col < std::ssize(plot.map[row]); ++col) {
            // Past the last row nothing counts as built, so a building on the bottom edge gets its
            // lantern too.
            if (!isBuilt(row, col) || isBuilt(row + 1, col)) continue;
            const auto lantern = make<Clip>("NightLantern");
            lantern->moveTo(Main::corner({row, col}));
            add(lantern);
        }
    }
}
