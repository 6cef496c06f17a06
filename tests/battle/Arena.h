#pragma once

#include "GameTest.h"
#include "Sketch.h"
#include "game/plots/Plot.h"

/// A battle without scripts, on the player's turn, in which a test lays out its own ground and
/// units.
class Arena : public GameTest {
protected:
    explicit Arena(Driver::Options options = usualOptions()) : GameTest(std::move(options)) {
        toBattle(1);
        Main::plotMC->_plot = make<QuietStage>();
        lay(Sketch(25, std::string(25, '.')));
    }

    /// Empties the field. Each digit of the sketch becomes a unit, in reading order.
    static void lay(const Sketch& sketch) {
        for (const auto& unit : Main::everyone()) unit->detach();
        for (const SideCode side : kSides) Main::side(side).clear();
        Main::mapArr = gridOf(sketch);
        Main::h = Main::mapArr.rows();
        Main::w = Main::mapArr.cols();
        Main::dm_init();
        for (int row = 0; row < Main::h; ++row) {
            for (int col = 0; col < Main::w; ++col) {
                if (const SideCode side = Main::occupant({row, col})) put(side, {row, col});
            }
        }
    }

    /// A sturdy walker with three move points and a sword.
    static Rw& put(SideCode side, Cell cell) {
        const auto unit = Rw::create(kFootSoldier);
        unit->speed = unit->b_speed = 3;
        unit->fly = false;
        unit->wp = {weapon({1, 1})};
        unit->hp = unit->t_hp = 9000;
        unit->ll = 100;
        unit->fy = 0;
        return addUnit(*unit, side, cell);
    }

    /// Between the units that `put` makes, its power is its damage.
    static WeaponRow weapon(Range range, int power = 1000, WeaponShape shape = {}) {
        return {.wpName = "剑",
                .wpPower = power,
                .wpRange = range,
                .wpHit = 100,
                .wpAfterMove = true,
                .wpMap = shape,
                .wpAnim = 2};
    }

    static WeaponRow standing(WeaponRow row) {
        row.wpAfterMove = false;
        return row;
    }

    static WeaponRow supportRow(WeaponSubtype subtype) {
        return {.wpName = "医治",
                .wpPower = 800,
                .wpRange = {1, 3},
                .wpHit = 0,
                .wpKind = WeaponKind::Support,
                .subtype = subtype};
    }

private:
    static constexpr int kFootSoldier = 5;

    struct QuietStage : Plot {
        QuietStage() : Plot(1, "Plot1") {}
        void mainPlot() override {}
    };
};
