#include "bake/maps/Scenery.h"

#include <algorithm>

#include "bake/maps/Buildings.h"
#include "bake/maps/Fences.h"

namespace bake {

namespace {

/// Trees of a kind keep together, and those on the north edge of a wood stay short of the cell
/// behind them.
void paintTree(const Scene& scene, const Area& woods, Cell cell) {
    const PropNames& kinds = scene.theme.trees;
    Dice dice(cell, 80);
    const Point foot = boxOf(cell).foot();
    const double stand = std::clamp(noise(foot, 110, 81) * 1.3 - 0.2, 0.0, 0.999);
    const std::string& kind =
        dice.chance(0.2) ? dice.pick(kinds) : kinds[static_cast<size_t>(stand * kinds.size())];
    const double scale =
        woods.has(cell + kNorth) ? dice.between(0.85, 1.1) : dice.between(0.76, 0.86);
    const Point stagger{cell.row % 2 ? 2.5 : -2.5, 2};
    scene.props.stamp(kind, foot + stagger + dice.jitter(3, 2.5), scale);
}

void paintClutter(const Scene& scene, Cell cell) {
    scene.props.stamp(Dice(cell, 82).pick(scene.theme.clutter), boxOf(cell).foot());
}

bool isHidden(const Scene& scene, const MapFile::Mark& mark) {
    return mark.kind == "exit" &&
           MapFile::terrainOf(scene.symbolAt(mark.cell)) == TerrainCode::Barrier;
}

}  // namespace

std::string propOf(const MapFile::Mark& mark) {
    if (mark.kind == "box") return "chest";
    if (mark.kind == "door") return "stairs";
    return mark.kind;
}

void paintLitter(const Scene& scene) {
    if (scene.theme.litter.empty()) return;
    const Area open = scene.cellsOf(".^") & ~(scene.marked() | scene.cellsOf("~%/").grown());
    for (Cell cell : open.cells()) {
        Dice dice(cell, 83);
        const Point middle = boxOf(cell).centre();
        if (!dice.chance(noise(middle, 90, 84) * 0.26 - 0.03)) continue;
        const std::string& name = dice.pick(scene.theme.litter);
        scene.props.stamp(name, middle + Point{0, 6} + dice.jitter(5, 4));
    }
}

void paintScenery(const Scene& scene) {
    const Area woods = scene.cellsOf("T");
    const Area marked = scene.marked();
    const Area fences = scene.cellsOf("+") & ~marked;
    const Area all = scene.everywhere();
    const std::vector<Box> plots = buildingPlots(scene.cellsOf("B"));
    for (Cell cell : all.cells()) {
        for (const Box& plot : plots) {
            if (cellAt({plot.x, plot.bottom() - 1}) == cell) paintBuilding(scene, plot);
        }
        if (marked.has(cell)) continue;
        switch (scene.symbolAt(cell)) {
            case 'T': paintTree(scene, woods, cell); break;
            case 'o': paintClutter(scene, cell); break;
            case '+': paintFence(scene, fences, cell); break;
            case 'i': scene.props.stamp(scene.theme.lamp, boxOf(cell).foot()); break;
        }
    }
    // Marks come last: no tree or roof may hide a box.
    for (const MapFile::Mark& mark : scene.map.marks) {
        if (!isHidden(scene, mark)) scene.props.stamp(propOf(mark), boxOf(mark.cell).foot());
    }
}

void paintLight(const Scene& scene) {
    const Area lamps = scene.cellsOf("i");
    for (Cell cell : lamps.cells()) {
        scene.canvas.glow(boxOf(cell).centre() + Point{0, 4}, 76, scene.theme.lamplight, 0.38);
    }
    for (const MapFile::Mark& mark : scene.map.marks) {
        if (mark.kind != "exit" || isHidden(scene, mark)) continue;
        scene.canvas.glow(boxOf(mark.cell).centre(), 40, 0x80e0a0, 0.25);
    }
}

}  // namespace bake
