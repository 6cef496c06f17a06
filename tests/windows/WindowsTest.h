#pragma once

#include "GameTest.h"

/// The first stage at the player's first move, with the means to rearrange it.
class WindowsTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    static Rw& leader() { return *Rw::findIn(Main::p_arr, 0); }
    /// Two cells below the leader.
    static Rw& foe() { return *Main::unitAt({8, 12}); }

    static void put(Rw& unit, Cell cell) {
        Main::mapArr[cell].dx.dxSide = std::exchange(Main::mapArr[unit.cell()].dx.dxSide, SideNone);
        unit.py = cell.row;
        unit.px = cell.col;
        unit.moveTo(Main::corner(cell));
    }

    static void setTerrain(Cell cell, TerrainCode code) {
        const SideCode occupant = Main::occupant(cell);
        Main::mapArr[cell] = {code, TerrainRow::of(code)};
        Main::mapArr[cell].dx.dxSide = occupant;
    }

    static Color colorOf(std::string_view path) {
        return dynamic_cast<const Text&>(*Driver::find(path)).color;
    }

    static Lines menuRows() {
        Lines rows;
        while (shown(cat("Menu.b", rows.size())))
            rows.push_back(textOf(cat("Menu.b", rows.size())));
        return rows;
    }

    void clickAway() { game.click({20, 60}); }

    void command(std::string_view label) {
        const Lines rows = menuRows();
        const auto row = std::find(rows.begin(), rows.end(), label);
        tap(cat("Menu.b", row - rows.begin()));
    }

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
