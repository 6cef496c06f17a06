/*
 * Expands the short forms that stages write (squads, slots, boxes) into the table rows a plot
 * holds. Deployment slots take the same path as enemy squads, and the rest draws a random choice
 * and tests an enemy's health.
 */
#include "game/plots/StageKit.h"

ManGroup troops(SideCode side, const std::vector<Squad>& squads, const AiOverride& orders) {
    ManGroup rows;
    for (const Squad& squad : squads) {
        for (const Cell cell : squad.cells) {
            // A squad with three cells gives three rows, alike but for the cell.
            rows.push_back({.manSide = side,
                            .manUnit = squad.who,
                            .manStats = squad.stats,
                            .cell = cell,
                            .manAi = orders,
                            .manDrops = squad.drops});
        }
    }
    return rows;
}

ManGroup deploySlots(const std::vector<Cell>& cells, int level) {
    // Each slot names Yunche, whoever is picked for it.
    return troops(SidePlayer, {{cast::Yunche, lv(level), cells}});
}

BoxRow moneyBox(Cell cell, int money) { return {.boxCell = cell, .boxMoney = money}; }

BoxRow gemBox(Cell cell, int money) {
    return {.boxCell = cell, .boxMoney = money, .boxCl = std::vector<int>{cast::Gem}};
}

BoxRow gearBox(Cell cell, cast::Gear gear) {
    return {.boxCell = cell, .boxZb = std::vector<int>{gear}};
}

std::vector<int> f_get(const std::vector<int>& choices) {
    if (choices.size() == 1) return choices;
    return {choices.at(randomBelow(static_cast<int>(choices.size())))};
}

bool isHurt(cast::Character enemy) {
    // The search gives null once the enemy is gone, so a beaten one does not count as hurt.
    const Rw* unit = Plot::search_Rw(enemy, Main::mc_arr);
    return unit && unit->hp < unit->t_hp;
}
