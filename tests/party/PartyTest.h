#pragma once

#include "GameTest.h"
#include "game/table/Produce.h"

/// A campaign's tables and a bare plain for units to stand on, without the battle scene. No
/// template has extra attributes.
class PartyTest : public GameTest {
protected:
    static constexpr int kImp = 25;  ///< A character without any special defence.

    PartyTest() {
        const Draws unlucky({}, Draws::percent(99));
        Game::all_zb = Equipment::init();
        Rw::getValue();
        Produce::init();

        Main::MC = make<Node>();
        Main::js = make<Node>();
        Main::MC->add(Main::js);
        Game::MC->add(Main::MC);
        Main::mapArr = {kSize, kSize};
        Main::mu = {kSize, kSize};
    }

    /// On a cell of its own, with its first weapon selected.
    Rw& place(int character, SideCode side) {
        const Ref<Rw> unit = Rw::create(character);
        unit->zu_name = side;
        const int spot = placed_++;
        unit->setCell({spot / kSize, spot % kSize});
        unit->now_w = 0;
        Main::setOccupant(unit->cell(), side);
        Main::side(side).push_back(unit);
        Main::js->add(unit);
        return *unit;
    }

    /// One column of a unit's weapons.
    template <class Value>
    static std::vector<Value> column(const Rw& unit, Value WeaponRow::*field) {
        std::vector<Value> values;
        for (const WeaponRow& row : unit.wp) values.push_back(row.*field);
        return values;
    }

private:
    static constexpr int kSize = 16;

    int placed_ = 0;
};
