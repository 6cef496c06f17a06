#pragma once

#include "game/Common.h"
#include "game/Side.h"
#include "game/battle/Ranges.h"

// The AI. It reads the battle's grid and side lists and decides; `Main` carries the decision out.

/// What a unit is to do, with the weapon that is now selected for it.
struct Decision {
    enum Kind {
        Pass,
        Support,  ///< Heals or resupplies `target`.
        Area,     ///< Fires a map weapon: a burst at `cell`, a band towards `facing`.
        Attack,   ///< Attacks `target` from where it stands.
        Walk,     ///< Walks to `cell`, and there attacks `target` if it has one.
    };

    Kind kind = Pass;
    Rw* target = nullptr;
    std::optional<Cell> cell;
    Direction facing = Direction::Up;
};

/// Which of a unit's weapons count.
enum class Stance {
    InPlace,    ///< 原地: all.
    AfterMove,  ///< 移动: those that can be used after moving.
};

/// The longest reach of the unit's usable single-target weapons; 0 without any.
int getMaxRange(const Rw& unit, Stance stance);
/// Whether the unit can hit the target from where it stands. Selects the weapon for it, and lists
/// all that would do in `Main::fj_arr`.
bool canBeat(Rw& unit, Rw& target);
MoveRange moveRangeOf(const Rw& unit);
/// The units on the field that a side fights.
Units hostilesOf(SideCode side);

/// One unit's mind, for as long as nothing moves.
class Tactics {
public:
    Tactics(Rw& unit, SideCode side);

    /// What its orders make of its turn.
    Decision decide();
    /// For a unit that attacks after moving, once it has arrived.
    Decision decideAfterWalk();

private:
    using Choice = std::optional<Decision>;

    /// A target, the weapon row for it and, when that takes a walk, the cell to strike from.
    struct Strike {
        Rw* target = nullptr;
        int row = 0;
        Cell endPoint;
    };

    Choice attack_AI(bool mayWalk);
    Choice yizhibuji();
    Choice mapAttack();
    Choice aimBurst(const WeaponRow& weapon) const;
    Choice aimSweep(const WeaponRow& weapon) const;
    std::optional<Strike> strikeInPlace(Stance stance);
    std::optional<Strike> strikeAfterWalk(bool firstCandidateOnly);
    std::optional<Cell> firingCell(Cell target, Range range) const;
    bool isWorthTheWalk(const Strike& walking, const Strike& standing);

    Decision move_AI();
    std::optional<Cell> goal() const;
    std::optional<Cell> stepTowards(Cell goal) const;
    std::optional<Cell> freeCellNearest(Cell cell) const;
    bool canStandOn(Cell cell) const;

    /// The hostiles whose cells pass the test: the preferred one first, then the weakest.
    template <class Test>
    std::vector<Rw*> candidates(Test inReach) const;
    bool attack_AI_rw(std::vector<Rw*>& list) const;

    Rw& unit_;
    SideCode side_;
    Units hostiles_;
    MoveRange range_;
};
