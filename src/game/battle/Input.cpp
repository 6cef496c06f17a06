/*
 * Turns presses, drags and releases of the pointer into orders. A press is remembered until its
 * release, which either ends a drag of the map or counts as a click on the bar or on a cell. What
 * a click on a cell means depends on zt: it selects a unit, picks a destination or picks a target,
 * and in mota it sends the party's leader walking. Orders are taken only while awaitsOrder holds,
 * so the script, the AI and a running action shut them out.
 */
#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/effect/Arrow.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/script/TalkBox.h"
#include "game/table/AimMC.h"
#include "game/table/DxWindow.h"
#include "game/table/Menu.h"
#include "game/table/Option.h"
#include "game/table/Tips.h"
#include "game/table/Window.h"

namespace {

bool isPlacing() { return PlotMC::zt == ScriptPlacing; }

}  // namespace

bool Main::pointerOnBar() { return Game::MC->child("b_menu").pointerOnShape(); }

bool Main::pointerOnMinimap() { return s_map->pointerOnShape(); }

bool Main::awaitsOrder() {
    // Outside mota a set `player` means that a unit's action is still under way, so it must be
    // null again before the next order. In mota the walker stays set between walks and does not
    // count.
    const bool actionIsEnding = moveZt != 0 || (player && !Game::mota);
    return zt == BattleIdle && PlotMC::zt == ScriptIdle && !actionIsEnding && !testWin;
}

bool Main::playerIsLooking() {
    return !AI && (awaitsOrder() || zt == BattleMoveRange || zt == BattleTargeting);
}

void Main::mouseDown() {
    // This is noted even for a press that is otherwise ignored, because mouseUp needs it.
    pressedMinimap_ = pointerOnMinimap();
    if ((AI && !isPlacing()) || pointerOnBar() || pressedMinimap_) return;
    s_mx = platform::pointer().x;
    s_my = platform::pointer().y;
    mouseD = true;
    if (zt == BattleIdle && !Game::mota && mapArr.has(pointerCell())) make<DxWindow>(pointerCell());
}

void Main::drag() {
    // A release over a window or the curtain never reaches the map, yet it ends the press.
    if (mouseD && !platform::pointerHeld()) letGo();
    const Point at = platform::pointer();
    const bool pulled = mouseD && at.x != s_mx && at.y != s_my;
    const bool allowed = !Game::AND && (isPlacing() ? zt == BattleBusy : playerIsLooking());
    if (pulled && allowed && mapArr.has(pointerCell()) && !pointerOnMinimap()) {
        // s_zt keeps the state to return to. It cannot be overwritten during the drag, since
        // BattleDrag passes neither of the tests in `allowed`.
        s_zt = std::exchange(zt, BattleDrag);
        platform::startDrag(*MC);
    }
    if (zt == BattleDrag) bianJie();
}

void Main::endDrag() {
    bianJie();
    // The placement must still see that this release ended a drag; it resumes by itself.
    if (!isPlacing()) zt = s_zt;
}

void Main::letGo() {
    platform::stopDrag();
    mouseD = false;
    if (zt != BattleDrag) return;
    endDrag();
    // The placement resumes as its own release would have let it.
    if (isPlacing()) zt = BattleBusy;
}

void Main::mouseUp() {
    platform::stopDrag();
    // A press that began on the minimap is no click, even if it is released over the map.
    const bool beganOnMinimap = std::exchange(pressedMinimap_, false);
    // The exchange stands first so that every release clears mouseD, whatever zt is. A release
    // that ends a drag returns here, or it would also click the cell under it.
    if (std::exchange(mouseD, false) && zt == BattleDrag) return endDrag();
    if (Game::mota && zt == BattleIdle) TalkBox(*Game::tf).hide();
    if (AI || beganOnMinimap || pointerOnMinimap()) return;
    if (pointerOnBar()) {
        if (awaitsOrder()) clickBar();
    } else if (const Cell cell = pointerCell(); mapArr.has(cell)) {
        Game::mota ? explore(cell) : clickCell(cell);
    }
}

void Main::clickBar() {
    const Node& bar = Game::MC->child("b_menu");
    if (pointerOn(bar, "option")) {
        make<Option>();
    } else if (pointerOn(bar, "fin") && !Game::mota) {
        if (Arrow::zt == TutorialEndTurn) Arrow::zt = TutorialEndTurnOk;
        make<Tips>(Tips::EndTurn);
    } else if (pointerOn(bar, "AI") && !Game::mota) {
        make<Tips>(Tips::AutoBattle);
    } else if (pointerOn(bar, "aim")) {
        make<AimMC>(Plot::t_aim);
    } else if (pointerOn(bar, "win")) {
        // While testWin is set, awaitsOrder is false and no further order is taken.
        testWin = true;
    }
}

void Main::explore(Cell cell) {
    if (!awaitsOrder() || p_arr.empty() || !mapArr[cell].dx.admits(false)) return;
    player = p_arr.front();
    // If the search fails, zt stays idle and the next click is heard.
    if (search(cell, false)) zt = BattleBusy;
}

void Main::clickCell(Cell cell) {
    if (awaitsOrder()) {
        selectUnit(cell);
    } else if (zt == BattleMoveRange) {
        chooseDestination(cell);
    } else if (zt == BattleTargeting || zt == BattleAreaPreview) {
        chooseTarget(cell);
    }
}

void Main::selectUnit(Cell cell) {
    // A click on an empty cell leaves `player` null, so the map goes on waiting for an order.
    player = unitAt(cell);
    if (!player) return;
    player->toFront();
    make<Menu>(*player);
    duiqi(player->position());
    // The range is shown at once for a unit that cannot be ordered now: one of another side, or
    // one that has acted.
    if (occupant(cell) != SidePlayer || player->haveAction) drawThreat();
}

void Main::chooseDestination(Cell cell) {
    if (cell == player->cell()) {
        duiqi(player->position());
        clearQu();
        make<Menu>(*player);
    } else if (md[cell] == RangeMark::Reachable && occupant(cell) == SideNone) {
        duiqi(player->position());
        if (search(cell)) zt = BattleWalking;
    }
}

void Main::chooseTarget(Cell cell) {
    if (cell == player->cell()) return leaveTargeting();
    if (md[cell] != RangeMark::Target) return;

    const WeaponRow& weapon = player->weapon();
    // Area weapons branch off before clearQu, because strikeArea still has to read the marks in
    // md.
    if (weapon.isMap()) return chooseArea(cell);
    Rw* target = unitAt(cell);
    // A support weapon needs a target in the player's camp and any other weapon one outside it.
    // Healing an enemy compares true with false, which differ, so the click is ignored.
    if (!target || weapon.isSupport() != inPlayerCamp(occupant(cell))) return;
    clearQu();
    weapon.isSupport() ? support(*target) : openForecast(*target);
}

/// A burst takes two clicks: one for its centre, one to fire.
void Main::chooseArea(Cell cell) {
    const WeaponRow& weapon = player->weapon();
    const bool bursts = weapon.wpMap.kind == WeaponShape::Burst;
    if (bursts && zt == BattleTargeting) {
        zt = BattleAreaPreview;
        dm_center = cell;
        drawBurst(cell);
        return;
    }
    // The second click only has to fall inside the drawn burst. With the centre at row 5, column
    // 5, a click on column 6 still fires at column 5.
    const auto burstCentre = bursts ? std::optional(dm_center) : std::nullopt;
    weapon.isField() ? castField(burstCentre) : strikeArea(burstCentre);
}

void Main::leaveTargeting() {
    // Support weapons were chosen straight from the menu, so that is where the player returns; the
    // others go back to the weapon list.
    if (player->weapon().isSupport()) {
        make<Menu>(*player);
    } else {
        make<Window>(*player, Window::Weapons);
    }
    // Set after the window is made, so that this value stands over any its constructor may have
    // set.
    zt = BattleBusy;
    clearQu();
    duiqi(player->position());
}
