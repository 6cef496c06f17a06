/*
 * Shows a unit's status or its weapons, and lets the player pick a weapon either for an attack or,
 * when opened during BattleForecast, for a counter. picksCounter_ settles which of the two applies
 * for the life of the window: it decides which rows are usable, whether the pages can be turned,
 * and who takes over on closing. A chosen row ends up in the unit's now_w.
 */
#include "game/table/Window.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Main.h"
#include "game/effect/Arrow.h"
#include "game/rws/Cast.h"
#include "game/rws/Rw.h"
#include "game/table/Menu.h"
#include "game/table/ShowInfo.h"

Window::Window(Rw& unit, Page page)
    : Clip("Window"), pl(&unit), picksCounter_(Main::zt == BattleForecast) {
    moveTo({100, 80});
    // picksCounter_ has been read from Main::zt by now; setting BattleBusy any earlier would lose
    // the forecast state.
    if (!picksCounter_) Main::zt = BattleBusy;
    if (unit.index == cast::kLeader && Arrow::zt >= TutorialLeader &&
        Arrow::zt <= TutorialAttackOk) {
        Arrow::zt = TutorialWeapon;
        if (page == Status) Arrow::b_hide = true;
    }
    showPage(page);
    if (picksCounter_) field("b_change").color = colors::kDisabled;
    Game::MC->add(this);
    onRelease(*this, [this] { mouseUp(); });
    onFrame([this] {
        if (frame() == Weapons) ShowInfo::highlightWp(child("wp"), rowUnderPointer());
    });
}

void Window::showPage(Page page) {
    show(page);
    if (page == Status) return ShowInfo::showInfo(child("info"), *pl);
    // A counter is picked from rows that the forecast has already chosen by their positions.
    if (!picksCounter_) pl->sortWp();
    ShowInfo::showWp(child("wp"), *pl);
    for (int row = 0; row < std::ssize(pl->wp); ++row) {
        if (!canUse(row)) field(cat("wp.b", row, ".n")).color = colors::kUnmet;
    }
}

bool Window::canUse(int row) const {
    const WeaponRow& weapon = pl->wp[row];
    // For a counter only the rows listed in Main::fj_arr count, without asking canAfford() again.
    if (picksCounter_) {
        return !weapon.isSupport() && std::count(Main::fj_arr.begin(), Main::fj_arr.end(), row) > 0;
    }
    // Once Main::moveZt is no longer 0, only weapons usable after a move remain.
    return pl->canAfford(weapon) && (Main::moveZt == 0 || weapon.wpAfterMove);
}

std::optional<int> Window::rowUnderPointer() const {
    // An enemy's weapons, or those of a unit that has acted, can be read but neither lit nor
    // picked.
    if (frame() != Weapons || pl->haveAction || Main::occupant(pl->cell()) != SidePlayer) {
        return std::nullopt;
    }
    for (int row = 0; row < std::ssize(pl->wp); ++row) {
        if (canUse(row) && child(cat("wp.b", row)).pointerOnShape()) return row;
    }
    return std::nullopt;
}

void Window::mouseUp() {
    if (child("back").pointerOnShape()) {
        goBack();
    } else if (!picksCounter_ && child("b_change").pointerOnShape()) {
        turnPage();
    } else if (frame() == Status && child("info").pointerInBox()) {
        ShowInfo::toggleJJ(clip("info"), *pl);
    } else if (const auto row = rowUnderPointer()) {
        choose(*row);
    }
}

void Window::goBack() {
    dismiss();
    if (picksCounter_) return;
    // Only a player's unit has a command menu to return to; for others the battle becomes idle
    // again.
    if (Main::occupant(pl->cell()) == SidePlayer) {
        make<Menu>(*pl, /*swallow=*/true);
    } else {
        Main::zt = BattleIdle;
    }
}

void Window::turnPage() {
    showPage(frame() == Status ? Weapons : Status);
    if (Arrow::zt == TutorialWeapon) Arrow::b_hide = frame() == Status;
}

void Window::choose(int row) {
    if (!picksCounter_) Menu::zt = CmdWeaponPicked;
    // The row is a position in pl->wp as showPage() left it, so it is valid only for that order.
    pl->now_w = row;
    dismiss();
}
