/*
 * Decides a unit's turn from its orders, the grid and the side lists. An attack is sought in a
 * fixed order: support, then map weapons, then a strike from the spot weighed against one after a
 * walk; failing that, the unit may walk towards a goal. The searches yield a Decision and leave
 * the chosen weapon in the unit's now_w, so the two belong together. Trying out weapons changes
 * now_w and Main::fj_arr as well, which is why attack_AI sets the row again once it has chosen.
 */
#include "game/battle/Tactics.h"

#include <algorithm>
#include <climits>

#include "game/ARoad.h"
#include "game/Main.h"
#include "game/battle/Spread.h"
#include "game/rws/Rw.h"

namespace {

/// The unit's usable rows that pass the test, in row order.
template <class Test>
std::vector<int> usableRows(const Rw& unit, Test fits) {
    // Row order matters to the callers: several of them prefer the last usable row.
    std::vector<int> rows;
    for (size_t row = 0; row < unit.wp.size(); ++row) {
        if (fits(unit.wp[row]) && unit.canAfford(unit.wp[row])) {
            rows.push_back(static_cast<int>(row));
        }
    }
    return rows;
}

std::vector<int> ordinaryRows(const Rw& unit, Stance stance) {
    return usableRows(unit, [stance](const WeaponRow& weapon) {
        return weapon.isOrdinary() && (stance == Stance::InPlace || weapon.wpAfterMove);
    });
}

/// How many single-target weapons the unit can use.
size_t canWpNum(const Rw& unit) { return ordinaryRows(unit, Stance::InPlace).size(); }

/// One weapon row and what it can hit, searched once for all the targets that are weighed.
struct Cover {
    int row = 0;
    Area area;
};

// The searches depend on the unit's cell and the weapon, not on the target, so one set serves a
// whole list of candidates.
std::vector<Cover> coverInPlace(const Rw& unit, Stance stance) {
    std::vector<Cover> covers;
    for (const int row : ordinaryRows(unit, stance)) {
        covers.push_back({row, attackRange(Main::mapArr, unit.cell(), unit.wp[row].wpRange)});
    }
    return covers;
}

bool wouldKill(Rw& unit, Rw& target, int row) {
    // Damage equal to the HP left is enough: 30 against 30 kills.
    return unit.f_beat(target, false, row) >= target.hp;
}

/// Of the rows that reach, selects the first that would kill, or else the last.
bool selectWeapon(Rw& unit, Rw& target, const std::vector<Cover>& covers,
                  bool (Area::*reaches)(Cell) const) {
    // The list is shared with Main and refilled on each call. If nothing reaches, it ends up empty
    // and now_w keeps its old row.
    std::vector<int>& rows = Main::fj_arr;
    rows.clear();
    for (const Cover& cover : covers) {
        if ((cover.area.*reaches)(target.cell())) rows.push_back(cover.row);
    }
    for (const int row : rows) {
        // Set before the test, so that the last row stays selected when none kills. With rows 0, 2
        // and 3 in reach, row 2 is taken if it is the first to kill, and row 3 if none does.
        unit.now_w = row;
        if (wouldKill(unit, target, row)) break;
    }
    return !rows.empty();
}

Units onField(std::initializer_list<SideCode> sides) {
    Units units;
    for (const SideCode side : sides) {
        for (const auto& unit : Main::side(side)) {
            if (Main::isOnField(*unit)) units.push_back(unit);
        }
    }
    return units;
}

Units friendsOf(SideCode side) {
    // The unit itself can be in this list, so a support weapon whose range includes its own cell
    // may serve it too.
    return inPlayerCamp(side) ? onField({SidePlayer, SideAlly}) : onField({side});
}

/// What a support weapon could give the unit: HP or ammunition.
int need(const Rw& unit, const WeaponRow& support) {
    // Any other subtype is weighed by ammunition, summed over the weapons that use it: 3 of 5 and
    // 0 of 2 left make a need of 4.
    if (support.subtype == WeaponSubtype::Heal) return unit.t_hp - unit.hp;
    int spent = 0;
    for (const WeaponRow& weapon : unit.wp) {
        if (weapon.wpAmmo) spent += weapon.wpAmmo->max - weapon.wpAmmo->current;
    }
    return spent;
}

/// Weakest first.
void sortHp(std::vector<Rw*>& units) {
    // The test tells when a pair stands the wrong way round, the opposite of a std::sort
    // comparison.
    exchangeSort(units, [](const Rw* earlier, const Rw* later) { return earlier->hp > later->hp; });
}

}  // namespace

int getMaxRange(const Rw& unit, Stance stance) {
    int longest = 0;
    for (const int row : ordinaryRows(unit, stance)) {
        longest = std::max(longest, unit.wp[row].wpRange.max);
    }
    return longest;
}

bool canBeat(Rw& unit, Rw& target) {
    return selectWeapon(unit, target, coverInPlace(unit, Stance::InPlace), &Area::hits);
}

MoveRange moveRangeOf(const Rw& unit) {
    return moveRange(Main::mapArr, {unit.cell(), unit.speed, unit.fly});
}

Units hostilesOf(SideCode side) {
    if (inPlayerCamp(side)) return onField({SideEnemy, SideThird});
    // Enemy and third side also fight each other, so each has the other on its list.
    return onField({SidePlayer, SideAlly, side == SideEnemy ? SideThird : SideEnemy});
}

// The hostiles and the move range are snapshots. Once the unit has walked, range_ still describes
// the way from its old cell, so a further walk needs a new Tactics.
Tactics::Tactics(Rw& unit, SideCode side)
    : unit_(unit), side_(side), hostiles_(hostilesOf(side)), range_(moveRangeOf(unit)) {}

// A decoy skill makes the unit pass. An order to attack in place takes effect only together with
// one to hold; a seeker may walk to its target even while holding. What is left either holds or
// goes to its goal.
Decision Tactics::decide() {
    if (unit_.f_now_js(SkillDecoy)) return {};
    const bool holds = unit_.ai_move == AiHold;
    if (unit_.ai_attack == AiAttackInPlace) {
        return holds ? attack_AI(false).value_or(Decision{}) : Decision{};
    }
    if (unit_.ai_attack == AiAttackSeek) {
        if (const Choice attack = attack_AI(true)) return *attack;
    }
    return holds ? Decision{} : move_AI();
}

Decision Tactics::decideAfterWalk() {
    // Weapons are chosen afresh from the cell where the unit now stands, among those usable after
    // moving.
    const auto strike = strikeInPlace(Stance::AfterMove);
    return strike ? Decision{Decision::Attack, strike->target} : Decision{};
}

// Choosing whom to strike.

template <class Test>
std::vector<Rw*> Tactics::candidates(Test inReach) const {
    std::vector<Rw*> list;
    for (const auto& hostile : hostiles_) {
        if (inReach(hostile->cell())) list.push_back(hostile.get());
    }
    sortHp(list);
    // Done after the sort, so that a preferred target goes ahead of weaker ones.
    attack_AI_rw(list);
    return list;
}

/// Moves the preferred target to the head of the list. False when the list holds none.
bool Tactics::attack_AI_rw(std::vector<Rw*>& list) const {
    // The order of the aims is their priority: the first one found in the list wins.
    for (const AttackAim& aim : unit_.attack_aim) {
        const auto preferred = std::find_if(
            list.begin(), list.end(), [&aim](const Rw* each) { return each->index == aim.index; });
        if (preferred == list.end()) continue;
        // The others keep their order: with c preferred, a, b, c becomes c, a, b.
        std::rotate(list.begin(), preferred, preferred + 1);
        return true;
    }
    return false;
}

Tactics::Choice Tactics::attack_AI(bool mayWalk) {
    if (const Choice support = yizhibuji()) return support;
    if (const Choice area = mapAttack()) return area;

    const auto standing = strikeInPlace(Stance::InPlace);
    // When something can already be hit from the spot, only the head of the walking list is
    // weighed against it.
    const auto walking = mayWalk ? strikeAfterWalk(standing.has_value()) : std::nullopt;
    if (walking && (!standing || isWorthTheWalk(*walking, *standing))) {
        unit_.now_w = walking->row;
        return Decision{Decision::Walk, walking->target, walking->endPoint};
    }
    if (!standing) return std::nullopt;
    // The walking search may have left a different row selected.
    unit_.now_w = standing->row;
    return Decision{Decision::Attack, standing->target};
}

/// Heals or resupplies the neediest friend in range, with the last support row only.
Tactics::Choice Tactics::yizhibuji() {
    const auto rows = usableRows(unit_, [](const WeaponRow& weapon) { return weapon.isSupport(); });
    if (rows.empty()) return std::nullopt;
    const WeaponRow& weapon = unit_.wp[rows.back()];
    const Area area = attackRange(Main::mapArr, unit_.cell(), weapon.wpRange);
    Rw* neediest = nullptr;
    // Starting from 0 leaves out friends who need nothing. Only a greater need replaces the
    // choice, so of 5, 9 and 9 the first 9 is taken.
    int greatestNeed = 0;
    for (const auto& each : friendsOf(side_)) {
        if (!area.hits(each->cell()) || need(*each, weapon) <= greatestNeed) continue;
        neediest = each.get();
        greatestNeed = need(*each, weapon);
    }
    if (!neediest) return std::nullopt;
    unit_.now_w = rows.back();
    return Decision{Decision::Support, neediest};
}

Tactics::Choice Tactics::mapAttack() {
    const auto rows = usableRows(
        unit_, [](const WeaponRow& weapon) { return weapon.isMap() && !weapon.isField(); });
    // Goes from the last row back, and the first weapon that finds an aim is used. now_w changes
    // only then.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const WeaponRow& weapon = unit_.wp[*row];
        const bool bursts = weapon.wpMap.kind == WeaponShape::Burst;
        if (const Choice aimed = bursts ? aimBurst(weapon) : aimSweep(weapon)) {
            unit_.now_w = *row;
            return aimed;
        }
    }
    return std::nullopt;
}

/// At the first candidate, whoever else stands near.
Tactics::Choice Tactics::aimBurst(const WeaponRow& weapon) const {
    const Area area = attackRange(Main::mapArr, unit_.cell(), weapon.wpRange);
    const auto list = candidates([&area](Cell cell) { return area.hits(cell); });
    if (list.empty()) return std::nullopt;
    return Decision{Decision::Area, nullptr, list.front()->cell()};
}

/// A band or a whole-range weapon is kept for a crowd or a preferred target, unless it is all that
/// the unit has: then it goes for the weakest.
Tactics::Choice Tactics::aimSweep(const WeaponRow& weapon) const {
    const bool lastResort = canWpNum(unit_) == 0;
    Choice best;
    // Normally a sweep must strike more than 1 hostile. As a last resort any will do, and the
    // merit is the negative HP of the first in the list: one with 7 HP (-7) beats one with 12
    // (-12).
    int bestMerit = lastResort ? INT_MIN : 1;
    using enum Direction;
    // Ties go to the earlier direction. A weapon that is not a band covers the same cells
    // whichever way it faces, so Up settles it.
    for (const Direction facing : {Up, Down, Left, Right}) {
        const Area area = weaponRange(Main::mapArr, unit_.cell(), weapon, facing);
        auto struck = candidates([&area](Cell cell) { return area.hits(cell); });
        if (struck.empty()) continue;
        const Decision sweep{Decision::Area, nullptr, std::nullopt, facing};
        // The list is already in this order; the call is repeated for its answer. A preferred
        // target ends the search at once, even if it stands alone.
        if (attack_AI_rw(struck)) return sweep;
        const int merit = lastResort ? -struck.front()->hp : static_cast<int>(struck.size());
        if (merit <= bestMerit) continue;
        best = sweep;
        bestMerit = merit;
    }
    return best;
}

std::optional<Tactics::Strike> Tactics::strikeInPlace(Stance stance) {
    // A rough filter with the longest reach, which also lets in cells that are only passed; the
    // covers then check each weapon's own minimum. Without a usable weapon the reach is 0, the
    // spread takes no step and the list is empty.
    const Area around = attackRange(Main::mapArr, unit_.cell(), {1, getMaxRange(unit_, stance)});
    const auto covers = coverInPlace(unit_, stance);
    for (Rw* target : candidates([&around](Cell cell) { return around.touches(cell); })) {
        // The first target that can be hit is taken. Whether a blow would kill affects the choice
        // of weapon, not that of the target.
        if (selectWeapon(unit_, *target, covers, &Area::hits)) return Strike{target, unit_.now_w};
    }
    return std::nullopt;
}

std::optional<Tactics::Strike> Tactics::strikeAfterWalk(bool firstCandidateOnly) {
    const Area threat = withFringe(Main::mapArr, range_, getMaxRange(unit_, Stance::AfterMove));
    // Touched cells include those refused to the walker within its range, where hostiles may
    // stand.
    auto list = candidates([&threat](Cell cell) { return threat.touches(cell); });
    if (list.empty()) return std::nullopt;
    if (firstCandidateOnly) list.resize(1);

    std::vector<Cover> covers;
    for (const int row : ordinaryRows(unit_, Stance::AfterMove)) {
        // Only the maximum counts here; firingCell checks the minimum against actual cells.
        covers.push_back({row, withFringe(Main::mapArr, range_, unit_.wp[row].wpRange.max)});
    }
    for (Rw* target : list) {
        if (!selectWeapon(unit_, *target, covers, &Area::touches)) continue;
        // Only the selected weapon is tried. If it has no cell to fire from, the next target is
        // weighed.
        if (const auto from = firingCell(target->cell(), unit_.weapon().wpRange)) {
            return Strike{target, unit_.now_w, *from};
        }
    }
    return std::nullopt;
}

/// The last cell of the move range from which the target is in range, on foot as well as by sight.
/// One spread from the target measures the way from all of them.
std::optional<Cell> Tactics::firingCell(Cell target, Range range) const {
    const ARoad roads(Main::mapArr, unit_.fly);
    Area near(Main::mapArr);
    spread(Main::mapArr, {target}, range.max, [&](Cell closer, Cell cell) {
        // The spread runs outwards from the target, so the step is tested the other way round,
        // from the outer cell to the closer one.
        if (near.hits(cell) || !roads.mayStep(cell, closer)) return false;
        near.addTarget(cell);
        return true;
    });
    // Cells were listed layer by layer, so going from the back finds one that lies as many steps
    // from the start as any that fits.
    const auto last = std::find_if(range_.nd.rbegin(), range_.nd.rend(), [&](Cell cell) {
        return near.hits(cell) && canStandOn(cell) && distance(cell, target) >= range.min;
    });
    return last == range_.nd.rend() ? std::nullopt : std::optional(*last);
}

// A kill from the spot always wins, then a kill after walking. Otherwise the walk needs a stronger
// weapon and the same target or one with less HP: power 40 on 20 HP is worth leaving power 30 on
// 50 HP, but power 30 is not.
bool Tactics::isWorthTheWalk(const Strike& walking, const Strike& standing) {
    if (wouldKill(unit_, *standing.target, standing.row)) return false;
    if (wouldKill(unit_, *walking.target, walking.row)) return true;
    return unit_.wp[standing.row].wpPower < unit_.wp[walking.row].wpPower &&
           (standing.target == walking.target || standing.target->hp > walking.target->hp);
}

// Choosing where to walk.

Decision Tactics::move_AI() {
    const auto aim = goal();
    if (!aim || *aim == unit_.cell()) return {};
    if (const auto cell = stepTowards(*aim)) return {Decision::Walk, nullptr, cell};
    // Only this order turns a blocked walk into an attack, and then from the spot.
    if (unit_.ai_attack != AiAttackIfBlocked) return {};
    return attack_AI(false).value_or(Decision{});
}

/// The nearest of its goal cells that no friend within reach has taken or, without such orders,
/// the nearest hostile.
std::optional<Cell> Tactics::goal() const {
    std::optional<Cell> nearest;
    const auto consider = [&nearest, here = unit_.cell()](Cell cell) {
        // On equal distance the cell considered first stays.
        if (!nearest || distance(here, cell) < distance(here, *nearest)) nearest = cell;
    };
    if (unit_.move_aim.empty()) {
        for (const auto& hostile : hostiles_) consider(hostile->cell());
    }
    for (const Cell cell : unit_.move_aim) {
        if (!Main::mapArr.has(cell)) continue;
        // A cell beyond the range counts even if taken, since it may be free by the time the unit
        // gets there. If all its cells are turned down, the unit has no goal and does not turn to
        // the hostiles instead.
        if (cell == unit_.cell() || !range_.reaches(cell) || canStandOn(cell)) consider(cell);
    }
    return nearest;
}

/// Where this turn's walk ends.
std::optional<Cell> Tactics::stepTowards(Cell goal) const {
    // A taken goal at hand, such as a hostile's cell, needs no road: the unit ends as near to it
    // as it can.
    if (Main::occupant(goal) != SideNone && range_.touches(goal)) return freeCellNearest(goal);

    const auto road = ARoad(Main::mapArr, unit_.fly).searchRoad(unit_.cell(), goal);
    if (road.empty()) return std::nullopt;
    // The road is listed from the goal back, so the first reachable cell is the furthest along it.
    const auto furthest =
        std::find_if(road.begin(), road.end(), [this](Cell cell) { return range_.reaches(cell); });
    if (furthest != road.end()) {
        // A friend's cell can be walked through but not stopped on, hence the search for one
        // beside it.
        if (canStandOn(*furthest)) return *furthest;
        if (const auto beside = freeCellNearest(*furthest)) return beside;
    }
    return freeCellNearest(goal);
}

/// As the crow flies. None when the unit already stands as near as it can get.
std::optional<Cell> Tactics::freeCellNearest(Cell cell) const {
    std::optional<Cell> nearest;
    Grid<char> seen(Main::mapArr.rows(), Main::mapArr.cols());
    spread(seen, {cell}, INT_MAX, [&](Cell, Cell next) {
        // Once a cell is found all others are refused and the spread dies out. Neighbours of the
        // given cell are asked before the cell itself.
        if (nearest || std::exchange(seen[next], true)) return false;
        // The unit's own cell counts as a find although it is taken. Otherwise the unit would
        // leave it for a cell that is no nearer.
        if (next == unit_.cell() || canStandOn(next)) nearest = next;
        return true;
    });
    return nearest == unit_.cell() ? std::nullopt : nearest;
}

bool Tactics::canStandOn(Cell cell) const {
    // The unit's own cell fails this test while the grid has the unit on it.
    return range_.reaches(cell) && Main::occupant(cell) == SideNone;
}
