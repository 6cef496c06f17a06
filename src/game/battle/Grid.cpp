/*
 * Builds the battlefield of the current plot and keeps what is seen in step with the units.
 * createMap stacks the layers, reads the terrain into mapArr and places the four sides, whose
 * cells are then noted in the occupant grid that unitAt relies on. The remaining functions refresh
 * a unit's look and depth, and move the camera by shifting MC, with the minimap following.
 */
#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/effect/Effects.h"
#include "game/maps/MapMC.h"
#include "game/maps/MapMargin.h"
#include "game/maps/MapTrim.h"
#include "game/maps/OpenChest.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"

namespace {

constexpr double kLift = 8;  ///< How far a flier floats and a wader sinks.

void DrawWG(Shape& layer, int cols, int rows, double tile, Color color = 0) {
    constexpr double kWidth = 2;
    constexpr double kAlpha = 0.2;
    for (int row = 0; row <= rows; ++row) {
        layer.line({0, row * tile}, {cols * tile, row * tile}, kWidth, color, kAlpha);
    }
    for (int col = 0; col <= cols; ++col) {
        layer.line({col * tile, 0}, {col * tile, rows * tile}, kWidth, color, kAlpha);
    }
}

template <class T, class... Arguments>
Ref<T> newLayer(Arguments... arguments) {
    auto layer = make<T>(arguments...);
    Main::MC->add(layer);
    return layer;
}

bool isOnOtherPage(const Rw& unit) {
    // Pages separate only enemies, and only in mota when t_page is not 1. A unit of another side
    // counts as present on whichever page is shown.
    return Game::mota && Plot::t_page != 1 && unit.zu_name == SideEnemy &&
           unit.page != Plot::nowPage;
}

void clearActed(Rw& unit) {
    unit.haveAction = false;
    unit.showActed(false);
}

void place(Rw& unit, SideCode code) {
    unit.moveTo(Main::corner(unit.cell()));
    // A loaded unit keeps its stored state, so a dead one stops at the next line and takes neither
    // a cell nor a place in the js layer.
    if (!Game::sl->loaded) unit.zt = UnitAlive;
    if (unit.zt == UnitDead) return;
    Main::setOccupant(unit.cell(), code);
    Main::js->add(&unit);
    unit.hpMC->show(code);
    unit.show_hp();
    unit.MC->show(Rw::kIdlePose);
    Main::showGlowFilter(unit);
    Main::showManZt(unit);
}

/// The chests are parts of the page's picture, so that they share its light.
Ref<Node> groundOf(Plot& plot) {
    const auto ground = make<MapMC>(plot);
    for (const Cell cell : plot.chests) ground->add(make<OpenChest>(plot, cell));
    return ground;
}

}  // namespace

Units& Main::side(SideCode code) {
    // The side codes must run on from SidePlayer in the order of this array. A code outside these
    // four makes at() throw.
    return *std::array{&p_arr, &mc_arr, &pp_arr, &mmc_arr}.at(code - SidePlayer);
}

Units Main::everyone() {
    Units all;
    for (const SideCode code : kSides) all.insert(all.end(), side(code).begin(), side(code).end());
    return all;
}

void Main::clearSides() {
    for (const SideCode code : kSides) side(code).clear();
}

bool Main::isOnField(const Rw& unit) { return unit.zt != UnitDead && !isOnOtherPage(unit); }

Rw* Main::unitAt(Cell cell) {
    // The grid names the side and only that side's list is searched, so a unit whose cell was not
    // marked with its side is not found.
    if (occupant(cell) == SideNone) return nullptr;
    for (const auto& unit : side(occupant(cell))) {
        if (unit->cell() == cell && isOnField(*unit)) return unit.get();
    }
    return nullptr;
}

Cell Main::pointerCell() {
    const Point at = MC->pointer();
    // Rounding down matters left of and above the map: 0.3 of a tile outside gives -1, which lies
    // off the grid, while a plain cast would give 0 and hit the first cell.
    return {static_cast<int>(std::floor(at.y / wh)), static_cast<int>(std::floor(at.x / wh))};
}

void Main::createMap() {
    createLayers();
    showBar();
    map->add(make<MapMargin>(plot()));
    map->add(groundOf(plot()));
    map->add(make<MapTrim>(plot()));
    // This has to come before the units are placed, as they write themselves into the fresh grid.
    // It also sets h and w, from which dm_init sizes md and mu.
    mapArr = emptyBattlefield(plot().map);
    h = mapArr.rows();
    w = mapArr.cols();
    DrawWG(*wg, w, h, wh);
    wg->alpha = showWG ? 1 : 0;
    for (size_t row = 0; row < plot().lock.size(); ++row) {
        if (plot().lock[row].lockCell.page == Plot::nowPage) make<Lock>(row);
    }

    const bool loading = Game::sl->loaded;
    // On a load or a page change the lists already hold the units, and only a fresh map asks the
    // plot for them.
    if (!loading && !changePage) {
        clearSides();
        plot().getMan();
    }
    for (const SideCode code : kSides) showMan(side(code), code);
    setIndex();
    // Loaded fields are kept for dm_init to paint; on any other map the old ones must not carry
    // over.
    if (!loading) s_dm.clear();
    dm_init();
    replaceMinimap();
}

void Main::createLayers() {
    // The old layers hang on the old MC and leave the scene with it.
    if (MC) MC->detach();
    MC = make<Node>();
    Game::MC->add(MC);
    // The order of these calls is the stacking order: the ground lies lowest, the ranges in qu
    // cover the grid lines, and the units in js stand above them all.
    map = newLayer<Node>();
    xg = newLayer<Node>();
    dm = newLayer<Shape>();
    wg = newLayer<Shape>();
    qu = newLayer<Shape>();
    xk = newLayer<Clip>("XuanKuang");
    xk->visible = false;
    js = newLayer<Node>();
    js->isLayer = true;
}

void Main::showBar() {
    Clip& scene = *Game::MC;
    for (const char* name : {"b_menu", "bg", "tf", "showKey"}) scene.child(name).toFront();
    scene.child("showKey").alpha = Game::mota ? 1 : 0;
    // A dungeon has no turns to end or to hand over.
    for (const char* name : {"b_menu.fin", "b_menu.AI"}) {
        scene.child(name).alpha = Game::mota ? 0.4 : 1;
    }
    showRound();
}

void Main::showRound() {
    Game::MC->field("b_menu.t_round").text = Game::mota ? "探索模式" : cat("第 ", round, " 回合");
}

void Main::replaceMinimap() {
    if (s_map) s_map->dismiss();
    s_map = make<S_map>();
}

void Main::showMan(const Units& units, SideCode code, size_t first) {
    // A small battle's party is all listed by the time it makes its entrance, one by one.
    const bool oneByOne = Game::xzc && code == SidePlayer && PlotMC::zt == ScriptBusy;
    // With five units and `first` at 2, the one-by-one entrance places only units[2], while
    // otherwise units 2 to 4 are placed. The min keeps a `first` past the end from reading beyond
    // the list.
    const size_t end = oneByOne ? std::min(first + 1, units.size()) : units.size();
    for (size_t i = first; i < end; ++i) {
        Rw& unit = *units[i];
        if (!isOnOtherPage(unit)) place(unit, code);
        if (Game::sl->loaded && isFoe(code)) clearActed(unit);
    }
}

void Main::showManZt(Rw& unit) {
    Clip& body = *unit.MC;
    if (body.label() != Rw::kIdlePose) return;
    const Cell cell = unit.cell();
    // Flight wins over water: a flier above water is raised by 8 and casts a shadow, while a
    // walker there sinks by 8 and turns half transparent. The has() check comes before the terrain
    // is read, so a unit off the grid is treated as on dry ground.
    const bool wades = !unit.fly && mapArr.has(cell) && mapArr[cell].terrain == TerrainCode::Water;
    unit.showForm();
    body.child("mc").alpha = wades ? 0.5 : 1;
    body.child("shadow").alpha = unit.fly ? 1 : 0;
    body.y = unit.fly ? -kLift : wades ? kLift : 0;
}

// The best rank worn decides the colour, and each item of that rank adds one glow. Two A items and
// one B item give two white glows and no cyan one.
void Main::showGlowFilter(Rw& unit) {
    constexpr double kBlur = 40;
    constexpr std::array<std::pair<Rank, Color>, 3> kGlows{
        {{Rank::S, 0xFFFF00}, {Rank::A, 0xFFFFFF}, {Rank::B, 0x00FFFF}}};
    unit.glows.clear();
    for (const auto& [rank, color] : kGlows) {
        for (const BodyPart part : kBodyParts) {
            const EquipmentRow* item = Equipment::worn(unit, part);
            if (item && item->zbRank == rank) unit.glows.push_back({color, kBlur});
        }
        if (!unit.glows.empty()) return;
    }
}

/// Units on lower rows stand in front, and the layer's effects in front of them all.
void Main::setIndex() {
    Units units = everyone();
    std::stable_sort(units.begin(), units.end(),
                     [](const Ref<Rw>& a, const Ref<Rw>& b) { return a->py < b->py; });
    size_t depth = 0;
    for (const auto& unit : units) {
        if (unit->parent() != js.get()) continue;
        // `depth` counts only units that are in the layer, and inserting one pushes the rest back.
        // From effect, A (row 3), B (row 1), B goes to 0 and A to 1, so the effect ends up last
        // and in front.
        if (js->children()[depth].get() != unit.get()) js->insert(unit, depth);
        ++depth;
    }
}

void Main::f_haveAction(const Units& units) {
    for (const auto& unit : units) clearActed(*unit);
}

void Main::finishAction(Rw& unit) {
    moveZt = 0;
    // With `test` set, haveAction stays as it was, but the walk state is still reset.
    if (test) return;
    unit.haveAction = true;
    unit.showActed(true);
}

void Main::duiqi(Point corner) {
    // Shifting MC by this difference brings the given corner to kCentred in the view. The map's
    // edges are not minded here; bianJie does that for drags.
    MC->moveTo(camera::kCentred - corner);
    if (s_map) s_map->followCamera();
}

void Main::lookAtParty() {
    if (!p_arr.empty()) duiqi(p_arr.front()->position());
}

bool Main::bianJie() {
    // On a map smaller than the view the far edge wins.
    const auto clamp = [](double offset, int view, int cells) {
        // With a view of 600, an overscroll of 40 and a map 1000 wide, the offset stays between
        // -440 and 40. A map 300 wide has a far bound of 260, and the offset is always 260.
        return std::max(std::min(offset, camera::kOverscroll),
                        view - camera::kOverscroll - cells * wh);
    };
    const Point before = MC->position();
    MC->moveTo({clamp(MC->x, ww, w), clamp(MC->y, hh, h)});
    if (s_map) s_map->followCamera();
    // True means that the map had gone too far and was pulled back.
    return MC->position() != before;
}
