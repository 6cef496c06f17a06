#include "game/maps/MapTrim.h"

#include "game/Main.h"
#include "game/plots/Plot.h"

MapTrim::MapTrim(const Plot& plot) {
    ignoresPointer = true;
    addFrame({1.0 * Main::wh * plot.map[0].size(), 1.0 * Main::wh * plot.map.size()});
    if (plot.tianQi == TimeOfDay::Night) hangLanterns(plot);
}

void MapTrim::addFrame(Point size) {
    const std::array<Point, 4> corners{{{0, 0}, {size.x, 0}, size, {0, size.y}}};
    for (size_t side = 0; side < corners.size(); ++side) {
        const auto edge = make<Clip>("MapEdge");
        Node& strip = edge->child("mc");
        strip.setWidth((side % 2 ? size.y : size.x) - strip.x);
        edge->moveTo(corners[side]);
        edge->rotation = 90.0 * side;
        add(edge);
    }
}

void MapTrim::hangLanterns(const Plot& plot) {
    const auto isBuilt = [&](int row, int col) {
        return row < std::ssize(plot.map) && plot.map[row][col] == TerrainCode::Building;
    };
    for (int row = 0; row < std::ssize(plot.map); ++row) {
        for (int col = 0; col < std::ssize(plot.map[row]); ++col) {
            if (!isBuilt(row, col) || isBuilt(row + 1, col)) continue;
            const auto lantern = make<Clip>("NightLantern");
            lantern->moveTo(Main::corner({row, col}));
            add(lantern);
        }
    }
}
