#pragma once

// What the stages write their tables and their event tests with.

#include <algorithm>

#include "game/Main.h"
#include "game/plots/Plot.h"
#include "game/rws/Cast.h"
#include "game/rws/Rw.h"

/// Units of one kind, one on each of the cells.
struct Squad {
    cast::Character who;
    ManStats stats;
    std::vector<Cell> cells;
    std::optional<std::vector<int>> drops;
};

constexpr ManStats lv(int level) { return {.level = level}; }
/// With weapons upgraded twice.
constexpr ManStats armed(int level) { return {.level = level, .weaponLevel = 2}; }
inline std::vector<int> drops(cast::Gear gear) { return {gear}; }

/// Stays where it is until something comes within its reach.
inline const AiOverride kHold{.ai_move = AiHold};
/// Does not take a step, not even to strike.
inline const AiOverride kStandFast{.ai_move = AiHold, .ai_attack = AiAttackInPlace};

/// The rows of the squads, in their order.
ManGroup troops(SideCode side, const std::vector<Squad>& squads, const AiOverride& orders = {});
/// The places that the deployment list fills, in the order of the picks. Their level is kept as the
/// sheet has it, though the roster unit that takes a place keeps its own.
ManGroup deploySlots(const std::vector<Cell>& cells, int level = 1);

BoxRow moneyBox(Cell cell, int money);
BoxRow gemBox(Cell cell, int money = 0);
BoxRow gearBox(Cell cell, cast::Gear gear);

/// 0 to 99.
inline int rollPercent() { return randomBelow(100); }
/// One of the choices, as a list. A single choice takes no draw.
std::vector<int> f_get(const std::vector<int>& choices);

inline const std::vector<int> kEmperorGear{cast::EmperorHat, cast::EmperorShield,
                                           cast::EmperorBoots};
inline const std::vector<int> kKnightGear{cast::KnightHelmet, cast::KnightShield,
                                          cast::KnightBoots};
inline const std::vector<int> kPenanceGear{cast::PenanceBand, cast::PenanceRing,
                                           cast::PenanceAnklet};
inline const std::vector<int> kPlainGear{cast::LeatherCap, cast::SteelHelmet, cast::LeatherShoes,
                                         cast::WarBoots};

inline bool partyIsLost() { return Main::p_arr.empty(); }
inline bool enemiesAreBeaten() { return Main::mc_arr.empty(); }
/// That character is no longer among the enemies.
inline bool isBeaten(cast::Character enemy) { return !Plot::search_Rw(enemy, Main::mc_arr); }
/// That character is among the enemies, and has lost HP.
bool isHurt(cast::Character enemy);

template <class List, class Test>
bool anyOf(const List& list, Test test) {
    return std::any_of(std::begin(list), std::end(list), test);
}

template <class Item>
bool contains(const std::vector<Item>& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
