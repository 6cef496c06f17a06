/*
 * Paints what lies and stands on the map's ground, and the light that some of it gives. Map
 * symbols pick the cells, and those taken up by marks are left for the marks' own pass. A prop
 * from the theme's lists is then stamped at the cell with a little disorder. The dice are made
 * from the cell and a fixed number, so a cell's choices don't hang on what was painted before it.
 */
#include "bake/maps/Scenery.h"

#include <algorithm>

#include "bake/maps/Buildings.h"
#include "bake/maps/Fences.h"

namespace bake::maps {

namespace {

/// The light of a prop that gives any.
void paintAura(const Scene& scene, const std::string& prop, const Box& place) {
    static const std::map<std::string, Rgb> auras{{"crystal", 0x2090d0},
                                                  {"brazier", 0xff8820},
                                                  {"campfire", 0xff8820},
                                                  {"stove", 0xff8820},
                                                  {"exit", 0x60d090}};
    const auto aura = auras.find(prop);
    if (aura != auras.end()) scene.canvas.glow(place.centre(), 52, aura->second, 0.26);
}

/// Things of a kind keep together in patches about `size` pixels across, but for a few strays.
const std::string& kindAt(Point place, const PropNames& kinds, double size, Dice& dice) {
    if (dice.chance(0.3)) return dice.pick(kinds);
    // The noise is stretched so that both ends of the list turn up, and 0.999 keeps the index
    // inside it: noise 0.5 gives 0.45, which among seven kinds is index 3. Kinds next to each
    // other in the list thus grow side by side. The list must not be empty.
    const double patch = std::clamp(noise(place, size, 81) * 1.3 - 0.2, 0.0, 0.999);
    return kinds[static_cast<size_t>(patch * kinds.size())];
}

/// A tree on the north edge of a wood stays short of the cell behind it.
void paintTree(const Scene& scene, const Area& woods, Cell cell) {
    Dice dice(cell, 80);
    const Point foot = boxOf(cell).foot();
    const std::string& kind = kindAt(foot, scene.theme.trees, 110, dice);
    const bool backed = woods.has(cell + kNorth);
    const bool flanked = woods.has(cell + kEast) && woods.has(cell + kWest);
    const double scale =
        backed ? dice.between(0.82, flanked ? 1.25 : 1.05) : dice.between(0.78, 0.9);
    // Odd rows shift right and even rows left, which breaks up the grid: by 6 pixels with woods on
    // both sides, else by 2.
    const Point stagger{(cell.row % 2 ? 1 : -1) * (flanked ? 6.0 : 2.0), 2};
    scene.props.stamp(kind, foot + stagger + dice.jitter(3.5, backed ? 5 : 2), scale);
}

/// Mist lies in the depths of a wood, which lets a figure stand out against so many leaves.
void paintMist(const Scene& scene, const Area& woods) {
    woods.shrunk().scatter(1, 85, [&](Point at, Dice&) {
        scene.canvas.haze(at, 56, 0x306c68, 0.05 + noise(at, 150, 86) * 0.2);
    });
}

void paintClutter(const Scene& scene, Cell cell) {
    Dice dice(cell, 82);
    const Point foot = boxOf(cell).foot();
    const std::string& kind = kindAt(foot, scene.theme.clutter, 80, dice);
    const double scale = dice.between(0.88, 1.04);
    scene.props.stamp(kind, foot + dice.jitter(3, 2), scale);
    paintAura(scene, kind, boxOf(cell));
}

// An exit set in a barrier gets neither prop nor glow.
bool isHidden(const Scene& scene, const MapFile::Mark& mark) {
    return mark.kind == "exit" &&
           MapFile::terrainOf(scene.symbolAt(mark.cell)) == TerrainCode::Barrier;
}

}  // namespace

void paintLitter(const Scene& scene) {
    if (scene.theme.litter.empty()) return;
    const Area open = scene.cellsOf(".^") & ~(scene.marked() | scene.cellsOf("~%/").grown());
    for (Cell cell : open.cells()) {
        Dice dice(cell, 83);
        const Point middle = boxOf(cell).centre();
        // Noise of 0.3 or less leaves bare patches; noise 0.8 at density 0.6 gives a chance of
        // 0.3.
        if (!dice.chance((noise(middle, 90, 84) - 0.3) * scene.theme.litterDensity)) continue;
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
        for (size_t i = 0; i < plots.size(); ++i) {
            // A building is painted when the walk reaches the cell of its bottom left corner. The
            // 1 comes off because the bottom edge itself belongs to the next row. This goes before
            // the check for marks, or a mark on that corner would lose the whole building.
            if (cellAt({plots[i].x, plots[i].bottom() - 1}) == cell)
                paintBuilding(scene, plots[i], i);
        }
        if (marked.has(cell)) continue;
        switch (scene.symbolAt(cell)) {
            case 'T': paintTree(scene, woods, cell); break;
            case 'o': paintClutter(scene, cell); break;
            case '+': paintFence(scene, fences, cell); break;
            case 'i': scene.props.stamp(scene.theme.lamp, boxOf(cell).foot()); break;
        }
    }
    paintMist(scene, woods);
}

void paintMarks(const Scene& scene) {
    for (const MapFile::Mark& mark : scene.map.marks) {
        if (isHidden(scene, mark)) continue;
        const std::string prop = scene.propOf(mark);
        const Box place = scene.props.footprint(prop, mark.cell);
        // The glow goes down first, so that the prop stands on top of it.
        paintAura(scene, prop, place);
        scene.props.stamp(prop, place.foot());
    }
}

void paintLamplight(const Scene& scene) {
    const Area lamps = scene.cellsOf("i");
    for (Cell cell : lamps.cells()) {
        scene.canvas.glow(boxOf(cell).centre() + Point{0, 4}, 84, scene.theme.lamplight, 0.32);
    }
}

}  // namespace bake::maps
