/*
 * Scores the turns open to one unit and keeps the best. The constructor first fills two grids, the
 * damage expected on each cell and the cost of the way from it to a foe, because the scoring that
 * follows reads them. Then, for each cell where the unit may stop, the considerX methods build
 * candidate orders and hand them to consider(), which corrects the merit for danger and ground and
 * keeps the highest. skill() runs on the finished order and looks for a skill that suits it.
 * Damage and hit chance come from the same two functions throughout, for foes' blows as well as
 * the unit's own.
 */
#include "playthrough/Planner.h"

#include <algorithm>
#include <map>
#include <queue>

#include "game/Main.h"
#include "game/battle/Spread.h"
#include "game/battle/Tactics.h"
#include "game/plots/StageKit.h"

namespace {

using namespace cast;

// Marks a cell that the search in measureWays() has not reached; real costs must stay below it,
// since reach() only ever lowers a value.
constexpr int kNoWay = 9999;

// Merits are measured in HP.
constexpr double kAnyDeed = 3000;  ///< Over marching.
constexpr double kKill = 2500;
// Per move point gained, of which considerMarch() counts at most 10: a march earns up to 1200 and
// so stays below kAnyDeed.
constexpr double kStep = 120;
constexpr double kFalling = 9000;
constexpr double kPersuasion = 50000;

/// By story stage: those whose defeat wins it. Elsewhere the nearest foe will do.
const std::map<int, std::vector<int>> kQuarry{
    {5, {Motai}},
    {6, {Qiangge}},
    {7, {Shuanghua, Yexun, Chizhao}},
    {8, {Yuezheng}},
    {9, {Yingzhu, Yingyu, Xuemei, Qingning, Chengxia}},
    {10, {Jiangluo}},
    {11, {Yuezheng}},
    {12, {Shuanghua}},
};

/// An ally on its way out, whom the party must not lose.
bool isEscorted(const Rw& unit) { return unit.zu_name == SideAlly && !unit.move_aim.empty(); }

bool isQuarry(const Rw& foe) {
    const auto listed = kQuarry.find(Game::gameStage);
    // With no quarry all foes weigh the same, and measureWays() leads to the nearest.
    if (Game::fb || listed == kQuarry.end()) return false;
    return anyOf(listed->second, [&](int character) { return character == foe.index; });
}

/// The talker who could still win this foe over; null once anybody has been talked to.
const Rw* persuaderOf(const Rw& foe) {
    if (anyOf(Plot::shuode, [](const ShuodeRow& row) { return row.used; })) return nullptr;
    // The first row that names this foe decides, even if a later one offers another talker.
    for (const ShuodeRow& row : Plot::shuode) {
        if (row.target == foe.index) return Rw::findIn(Main::p_arr, row.talker);
    }
    return nullptr;
}

// From 0 to 1. A sure dodge is tested first and so beats a sure hit. Otherwise, with mz 20, wpHit
// -10, hb 70 and focus on the target alone, it is 100 + 20 - 10 - 70 - 30 = 10 percent, or 0.1.
double chanceOf(const Rw& striker, const WeaponRow& weapon, const Rw& target) {
    if (target.f_now_js(SkillSureDodge)) return 0;
    if (striker.f_now_js(SkillSureHit)) return 1;
    const int focus = 30 * (striker.f_now_js(SkillFocus) - target.f_now_js(SkillFocus));
    const int percent = 100 + striker.mz + weapon.wpHit.value_or(0) - target.hb + focus;
    return std::clamp(percent / 100.0, 0.0, 1.0);
}

/// The best that a unit's usable weapons can be expected to do to a target.
double bestBlow(const Rw& striker, const Rw& target) {
    // Range plays no part here, and a striker without a usable weapon yields 0, so it adds no
    // threat.
    double best = 0;
    for (const WeaponRow& weapon : striker.wp) {
        if (!weapon.isOrdinary() || !striker.canAfford(weapon)) continue;
        best =
            std::max(best, damageOf(striker, weapon, target) * chanceOf(striker, weapon, target));
    }
    return best;
}

bool isBadlyHurt(const Rw& unit) { return unit.hp < unit.t_hp * (isEscorted(unit) ? 0.75 : 0.5); }

bool isOutOfShots(const Rw& unit) {
    // One empty weapon is enough; weapons that use no ammunition do not count.
    return anyOf(unit.wp, [](const WeaponRow& row) { return row.wpAmmo && !row.wpAmmo->current; });
}

template <class Test>
const Rw* firstFriend(Test test) {
    // Allies come first, so a hurt escort is helped before a hurt member of the party.
    for (const SideCode side : {SideAlly, SidePlayer}) {
        for (const auto& each : Main::side(side)) {
            if (test(*each)) return each.get();
        }
    }
    return nullptr;
}

// Each difference of comparisons is -1, 0 or 1: two steps Up from {5, 5} give {3, 5}. The result
// may lie off the map, so the caller has to check it.
Cell ahead(Cell from, Direction facing, int steps) {
    using enum Direction;
    return {from.row + steps * ((facing == Down) - (facing == Up)),
            from.col + steps * ((facing == Right) - (facing == Left))};
}

}  // namespace

// With ll 1000, power 150, dq 120 against fy 800, dq 100, the attack is 1500 and the damage
// (180000 - 80000) / 100 = 1000. One xishou takes off 200. With dixiao 1, a result of 500 or less
// becomes 10; with dixiao 0 that happens from 0 down.
int damageOf(const Rw& striker, const WeaponRow& weapon, const Rw& target) {
    const bool physical = weapon.wpKind == WeaponKind::Physical;
    const int attack = (physical ? striker.ll : striker.zl) * weapon.wpPower.value_or(0) / 100;
    const int defence = physical ? target.fy : target.md;
    const int damage = (attack * striker.dq - defence * target.dq) / 100 - 200 * target.xishou;
    return damage <= 500 * target.dixiao ? 10 : damage;
}

// Caution falls from 1 by a quarter per quiet round and is 0 from the fourth on. The starting
// merit is so low that the first order considered replaces it.
Planner::Planner(const Rw& unit, int quietRounds)
    : unit_(unit),
      caution_(std::max(0.0, 1 - quietRounds / 4.0)),
      foes_(hostilesOf(SidePlayer)),
      threat_(Main::h, Main::w),
      way_(Main::h, Main::w, kNoWay),
      best_{.stand = unit.cell(), .merit = -1e9} {
    weighThreats();
    measureWays();
    std::vector<Cell> stands = moveRangeOf(unit).nd;
    // This also drops the unit's own cell, which it occupies itself; the insertion below puts it
    // back, in front, so that staying put wins ties.
    std::erase_if(stands, [](Cell cell) { return Main::occupant(cell) != SideNone; });
    stands.insert(stands.begin(), unit.cell());
    for (const Cell stand : stands) {
        considerMarch(stand);
        considerPersuasion(stand);
        for (int row = 0; row < std::ssize(unit.wp); ++row) considerWeapon(stand, row);
    }
}

void Planner::weighThreats() {
    constexpr int kOutOfMind = 22;
    for (const auto& foe : foes_) {
        if (distance(foe->cell(), unit_.cell()) > kOutOfMind) continue;
        const Area standing =
            attackRange(Main::mapArr, foe->cell(), {1, getMaxRange(*foe, Stance::InPlace)});
        const Area walking =
            withFringe(Main::mapArr, moveRangeOf(*foe), getMaxRange(*foe, Stance::AfterMove));
        // The best blow counts wherever the foe reaches at all, even if that weapon would fall
        // short.
        const double blow = bestBlow(*foe, unit_);
        for (int row = 0; row < Main::h; ++row) {
            for (int col = 0; col < Main::w; ++col) {
                const Cell cell{row, col};
                // A foe that covers the cell both standing and walking counts once, while
                // different foes add up: blows of 300 and 500 make 800.
                if (standing.touches(cell) || walking.touches(cell)) threat_[cell] += blow;
            }
        }
    }
}

// A shortest-way search run backwards, from all the cells that would put a foe in range out to the
// rest of the map. One pass thus serves every stand.
void Planner::measureWays() {
    using Step = std::tuple<int, int, int>;  // Move points, row, column.
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    const auto reach = [&](Cell cell, int points) {
        // Costlier entries left in the queue for a cell do no harm: whatever they lead to fails
        // this test.
        if (points >= way_[cell] || !Main::mapArr[cell].dx.admits(unit_.fly)) return;
        way_[cell] = points;
        open.emplace(points, cell.row, cell.col);
    };
    // Any other foe is a goal too, but as if it stood much further off.
    constexpr int kDetour = 200;
    for (const auto& foe : foes_) {
        const bool talks = persuaderOf(*foe) == &unit_;
        const int range = talks ? 1 : getMaxRange(unit_, Stance::InPlace);
        for (const Cell cell : attackRange(Main::mapArr, foe->cell(), {1, range}).targets) {
            // From 3 cells away a quarry starts at 203 and another foe at 403, so the quarry is
            // preferred until its way is over 200 points longer. A foe to talk to starts at 1.
            reach(cell, distance(cell, foe->cell()) + (talks            ? 0
                                                       : isQuarry(*foe) ? 1
                                                                        : 2) *
                                                          kDetour);
        }
    }
    while (!open.empty()) {
        const auto [points, row, col] = open.top();
        open.pop();
        const MapCell& ground = Main::mapArr[{row, col}];
        for (const Cell next : neighbours({row, col})) {
            if (!way_.has(next) || (!unit_.fly && P_WITH_G(ground, Main::mapArr[next]))) continue;
            // The unit will walk the other way, from `next` onto `ground`, so the step costs what
            // `ground` does.
            reach(next, points + (unit_.fly ? 1 : std::max(ground.dx.dxCost, 1)));
        }
    }
}

void Planner::consider(Order order) {
    const double threat = threat_[order.stand];
    // It can guard, which halves what it takes.
    order.merit -= caution_ * (threat / 8 + (threat / 2 > unit_.hp ? kFalling : 0));
    order.merit += unit_.fly ? 0 : 4 * Main::mapArr[order.stand].dx.dxMods.defence;
    if (order.merit > best_.merit) best_ = order;
}

void Planner::considerMarch(Cell stand) {
    constexpr int kElbowRoom = 5;
    const int gained = std::clamp(way_[unit_.cell()] - way_[stand], -10, 10);
    // A unit without companions cannot stray, hence 0.
    int nearest = Main::p_arr.size() > 1 ? kNoWay : 0;
    for (const auto& other : Main::p_arr) {
        if (other.get() != &unit_) nearest = std::min(nearest, distance(stand, other->cell()));
    }
    // Up to 5 cells from the nearest companion are free. At 8 it has strayed 3, which costs 120 *
    // 1.5 * 3 = 540 at full caution.
    const int strayed = std::clamp(nearest - kElbowRoom, 0, kElbowRoom);
    consider({.stand = stand, .merit = kStep * (gained - 1.5 * caution_ * strayed)});
}

void Planner::considerPersuasion(Cell stand) {
    for (const auto& foe : foes_) {
        if (distance(stand, foe->cell()) == 1 && persuaderOf(*foe) == &unit_) {
            consider({.kind = Order::Persuade, .stand = stand, .merit = kPersuasion});
        }
    }
}

void Planner::considerWeapon(Cell stand, int row) {
    const WeaponRow& weapon = unit_.wp[row];
    // A weapon that cannot be used after moving is considered from the present cell alone.
    if (!unit_.canAfford(weapon) || (stand != unit_.cell() && !weapon.wpAfterMove)) return;
    // A cheap test that spares the range search when no foe could be struck even at the edge of
    // the weapon's area.
    const int reach = weapon.wpRange.max + weapon.wpMap.size;
    const auto isNear = [&](const Ref<Rw>& foe) { return distance(stand, foe->cell()) <= reach; };
    if (!weapon.isSupport() && !anyOf(foes_, isNear)) return;

    const Area area = attackRange(Main::mapArr, stand, weapon.wpRange);
    if (weapon.isSupport()) return considerSupport(stand, row, area);
    switch (weapon.wpMap.kind) {
        case WeaponShape::Single:
            for (const auto& foe : foes_) {
                if (!area.hits(foe->cell())) continue;
                const double merit = kAnyDeed + worthOfBlow(weapon, *foe);
                consider({Order::Attack, stand, row, foe->cell(), merit});
            }
            break;
        case WeaponShape::WholeRange: considerArea(stand, row, area.targets.front(), area); break;
        case WeaponShape::Burst:
            for (const Cell aim : area.targets) {
                considerArea(stand, row, aim, burstArea(Main::mapArr, aim, weapon.wpMap.size));
            }
            break;
        case WeaponShape::Band:
            using enum Direction;
            for (const Direction facing : {Up, Down, Left, Right}) {
                const Area strip = weaponRange(Main::mapArr, stand, weapon, facing);
                const Cell aim = ahead(stand, facing, weapon.wpRange.min);
                // `way_` serves here just for its bounds, which must be checked before the strip
                // is asked about the cell.
                if (way_.has(aim) && strip.hits(aim)) considerArea(stand, row, aim, strip);
            }
            break;
    }
}

void Planner::considerSupport(Cell stand, int row, const Area& area) {
    const bool heals = unit_.wp[row].subtype == WeaponSubtype::Heal;
    for (const auto& each : Main::everyone()) {
        if (!inPlayerCamp(each->zu_name) || each.get() == &unit_ || !area.hits(each->cell()))
            continue;
        if (heals ? each->hp == each->t_hp : !isOutOfShots(*each)) continue;
        // Healing 1000 lost HP is worth 4500, and a resupply a flat 5500.
        const double merit = kAnyDeed + (heals ? 1.5 * (each->t_hp - each->hp) : kKill);
        consider({Order::Support, stand, row, each->cell(), merit});
    }
}

void Planner::considerArea(Cell stand, int row, Cell aim, const Area& struck) {
    const WeaponRow& weapon = unit_.wp[row];
    const bool sparesFriends = weapon.wpMap.kind == WeaponShape::WholeRange;
    double worth = 0;
    for (const auto& each : Main::everyone()) {
        const bool isSelf = each.get() == &unit_;
        // The unit will have moved by then, so it is looked for on `stand` and not on its present
        // cell.
        if (!struck.hits(isSelf ? stand : each->cell())) continue;
        if (weapon.isField()) {
            constexpr double kCovered = 600;
            if (inPlayerCamp(each->zu_name) && !Main::mu[each->cell()]) worth += kCovered;
        } else if (isFoe(each->zu_name)) {
            worth += worthOfBlow(weapon, *each);
        } else if (!sparesFriends) {
            // One friend in the area, the unit itself included, rules out the whole order.
            return;
        }
    }
    // The discount favours a single blow on one foe: a worth of 1000 gives 3800 here against 4000,
    // but two such foes give 4600.
    if (worth > 0) consider({Order::Area, stand, row, aim, kAnyDeed + 0.8 * worth});
}

double Planner::worthOfBlow(const WeaponRow& weapon, const Rw& target) const {
    // Sinks any order that would strike a foe who can still be talked over.
    if (persuaderOf(target)) return -kPersuasion;
    const int damage = damageOf(unit_, weapon, target);
    // Damage beyond the target's HP earns nothing: 800 against 600 HP is worth 600 + 2500 = 3100,
    // which a chance of 0.5 halves to 1550.
    const double worth = damage >= target.hp ? target.hp + kKill : damage;
    // Of two weapons that do the same, the one that costs less.
    const int cost = weapon.wpPp.value_or(0) + (weapon.wpAmmo ? 10 : 0);
    return worth * chanceOf(unit_, weapon, target) * (isQuarry(target) ? 1.5 : 1) - cost;
}

std::optional<Cast> Planner::skill() const {
    // Slots are tried in order, so an earlier skill that fits wins over a later one.
    for (int slot = 0; unit_.hasLearnt(slot); ++slot) {
        const SkillId skill = unit_.js[slot].skill;
        if (unit_.slotInUse(slot) || unit_.jsp < Rw::t_js[skill].jsCost) continue;
        const Rw* target = targetFor(skill);
        if (!target || target->f_now_js(skill)) continue;
        return Cast{slot, Rw::t_js[skill].jsTarget == SkillTarget::Self ? nullptr : target};
    }
    return std::nullopt;
}

const Rw* Planner::targetFor(SkillId skill) const {
    // Null unless the order is a single attack; the skills that depend on a foe are then passed
    // over.
    const Rw* foe = best_.kind == Order::Attack ? Main::unitAt(best_.aim) : nullptr;
    const WeaponRow& weapon = unit_.wp[best_.row];
    const bool kills = foe && damageOf(unit_, weapon, *foe) >= foe->hp;
    const bool tough = foe && !kills && foe->index < Imp;
    // Stricter than consider(), which halves the threat: 1500 against 1000 HP is danger here, yet
    // no fall there.
    const bool inDanger = threat_[best_.stand] > unit_.hp;
    const auto selfIf = [this](bool wanted) { return wanted ? &unit_ : nullptr; };
    switch (skill) {
        case SkillSureHit: return selfIf(foe && chanceOf(unit_, weapon, *foe) < 0.6);
        case SkillFocus: return selfIf(inDanger || (foe && chanceOf(unit_, weapon, *foe) < 0.7));
        case SkillSureDodge:
        case SkillIronWall: return selfIf(inDanger);
        case SkillEffort:
        case SkillLuck: return selfIf(kills && foe->level > unit_.level);
        case SkillRage:
        case SkillSoul: return selfIf(tough);
        case SkillRecover: return selfIf(isBadlyHurt(unit_));
        // Spent only on a turn without a deed and with skill points full.
        case SkillHaste: return selfIf(best_.kind == Order::Wait && unit_.jsp == unit_.t_jsp);
        case SkillTransform: return selfIf(unit_.bianShen == 1);
        case SkillHeal:
        case SkillCure: return firstFriend(isBadlyHurt);
        case SkillSupply: return firstFriend(isOutOfShots);
        case SkillBreak:
        case SkillDecoy: return tough ? foe : nullptr;
        default: return nullptr;
    }
}
