/*
 * Shows a small map at the bottom right and lets the player move the camera with it. A press on
 * the map starts a drag, every frame moves the camera while the pointer is over it, and a release
 * ends it.
 */
#include "game/maps/S_map.h"

#include <cmath>

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"

namespace {

constexpr double kBoxSide = 150;

/// A range that is on show stays while the player looks around.
bool isChoosingCell() { return Main::zt == BattleMoveRange || Main::zt == BattleTargeting; }

}  // namespace

S_map::S_map() : MapOverview("S_map") {
    moveTo({Main::ww - kBoxSide, Main::hh - kBoxSide});
    createMap();
    onPress(*Game::MC, [this] { beginDrag(); });
    onRelease(*Game::MC, [this] { endDrag(); });
    onFrame([this] { drag(); });
}

void S_map::createMap() {
    fill(kBoxSide);
    Game::MC->add(this);
    Game::tf->toFront();
}

void S_map::beginDrag() {
    if (!pointerOnMap()) return;
    if (!Main::playerIsLooking() && PlotMC::zt != ScriptPlacing) return;
    dragging_ = true;
    if (!isChoosingCell()) Main::zt = BattleBusy;
    drag();  // A quick tap is over before the next frame.
}

void S_map::drag() {
    if (!dragging_ || !pointerOnMap()) return;
    const Point at = child("obj").pointer();
    // Snaps to the corner of the cell: with cells of 32, an x of 75 becomes 64.
    const Point corner = Point{std::floor(at.x / Main::wh), std::floor(at.y / Main::wh)} * Main::wh;
    Main::MC->moveTo(platform::kView.centre() - corner);
    Main::bianJie();
}

void S_map::endDrag() {
    // A release that ends no drag must leave the battle's state alone.
    if (!std::exchange(dragging_, false)) return;
    if (PlotMC::zt != ScriptPlacing && !isChoosingCell()) Main::zt = BattleIdle;
}
