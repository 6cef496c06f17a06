#pragma once

#include "GameTest.h"

/// The first stage at the player's first move, with the means to rearrange it.
class WindowsTest : public GameTest {
protected:
    static Rw& leader() { return *Rw::findIn(Main::p_arr, 0); }
    /// Two cells below the leader.
    static Rw& foe() { return *Main::unitAt({8, 12}); }

    static void setTerrain(Cell cell, TerrainCode code) {
        const SideCode occupant = Main::occupant(cell);
        Main::mapArr[cell] = {code, TerrainRow::of(code)};
        Main::mapArr[cell].dx.dxSide = occupant;
    }

    void clickAway() { game.click({20, 60}); }

    void order(Rw& unit, std::string_view label) {
        until([] { return !Main::player; });
        game.cell(unit.cell());
        command(label);
    }

    void openForecast(Rw& attacker, int weaponRow, Rw& defender) {
        order(attacker, "战斗");
        tap(cat("Window.wp.b", weaponRow));
        game.cell(defender.cell());
    }
};
