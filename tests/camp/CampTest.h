/*
 * Gives the camp tests a shared vocabulary: tabs, roster rows, storage cells and recipe rows
 * become the control paths that are tapped, while stock and materials are set directly in the
 * game's own state. The tap helpers expect the view they address to be showing already; selling
 * and crafting thus need the production window open first.
 */
#pragma once

#include "GameTest.h"
#include "game/rws/Cast.h"
#include "game/table/Produce.h"

class CampTest : public GameTest {
protected:
    using GameTest::GameTest;

    // The values are part of the control names: open(Gear) taps "s3", so the count starts at 1.
    enum Tab { Info = 1, Weapons, Gear };

    /// Opens a tab for a unit of the roster's first page.
    Rw& open(Tab tab, int row = 0) {
        tap(cat("s", static_cast<int>(tab)));
        tap(cat("info.b", row));
        return *Rw::t_rw.at(row);
    }

    /// Adds items without extra attributes.
    static void stock(std::initializer_list<int> templates, int times = 1) {
        while (times-- > 0) {
            for (const int zbId : templates) Equipment::takeCopy(zbId).fjxx = {};
        }
    }

    /// Of the storage's page that is shown.
    void tapCell(int cell) { tap(cat("c", cell)); }
    void sell(int cell) {
        tapCell(cell);
        tap("SellZb.ok");
    }
    void craft(int row) {
        tap(cat("Produce.mc", row, ".btn"));
        until([] { return textOf("Producing.t") == "制作完成"; });
        tap("Producing.t");
    }

    void pointAt(std::string_view path) {
        game.move(Driver::centreOf(*Driver::find(path)));
        game.frames();
    }

    static void setMaterials(std::array<int, 4> counts) {
        for (size_t i = 0; i < counts.size(); ++i) Produce::cl[i].clCount = counts[i];
    }
    static std::array<int, 4> materials() {
        const auto& cl = Produce::cl;
        return {cl[0].clCount, cl[1].clCount, cl[2].clCount, cl[3].clCount};
    }
};
