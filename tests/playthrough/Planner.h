#pragma once

#include "game/Common.h"
#include "game/battle/Ranges.h"
#include "game/rws/Rw.h"

// The scripted player's head. It only reads the battle, and draws no random number.

/// What one unit is to do with its turn.
struct Order {
    enum Kind { Wait, Attack, Area, Support, Persuade };

    Kind kind = Wait;
    Cell stand;  ///< Where it does it.
    int row = 0;
    Cell aim;  ///< The cell to click.
    double merit = 0;
};

/// A skill to cast before the order.
struct Cast {
    int slot = 0;
    const Rw* target = nullptr;  ///< Null: itself.
};

/// The damage of a plain hit.
int damageOf(const Rw& striker, const WeaponRow& weapon, const Rw& target);

/// Plans for one of the player's units as a careful beginner would: it takes the best blow in
/// reach, keeps out of places where it would fall, and otherwise marches with the others.
class Planner {
public:
    /// `quietRounds` without a blow wear its caution down, so that no stand-off lasts.
    Planner(const Rw& unit, int quietRounds);

    const Order& order() const { return best_; }
    std::optional<Cast> skill() const;

private:
    void weighThreats();
    void measureWays();
    void consider(Order order);
    void considerMarch(Cell stand);
    void considerPersuasion(Cell stand);
    void considerWeapon(Cell stand, int row);
    void considerSupport(Cell stand, int row, const Area& area);
    void considerArea(Cell stand, int row, Cell aim, const Area& struck);
    double worthOfBlow(const WeaponRow& weapon, const Rw& target) const;
    /// Whom the skill would be well spent on; may be null.
    const Rw* targetFor(SkillId skill) const;

    const Rw& unit_;
    const double caution_;
    const Units foes_;
    Grid<double> threat_;  ///< The damage to expect on each cell.
    Grid<int> way_;        ///< Move points to the nearest place from which it reaches its quarry.
    Order best_;
};
