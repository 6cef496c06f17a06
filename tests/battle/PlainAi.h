/*
 * Decides what one unit does next: pass, support, strike an area, attack or walk. decide() picks a
 * course by the unit's orders; attack_AI() weighs support, area weapons, targets in place and
 * targets after a walk, in that order, and move_AI() looks for a cell nearer to a goal. The
 * marking methods redraw one shared grid, md_, so marks have to be read before the next redraw.
 * The weapon row is not part of the decision but is left in the unit's now_w, which the weighing
 * overwrites too. The order of lists, loops and forecasts is part of the outcome.
 */
#pragma once

#include <algorithm>
#include <climits>
#include <deque>

#include "PlainRoad.h"
#include "game/Main.h"
#include "game/battle/Tactics.h"
#include "game/rws/Rw.h"

/// The AI's policy at its plainest: one grid of marks, redrawn step by step as the rules tell, and
/// a path search from every cell that is weighed. What `Tactics` must agree with, forecasts and
/// tie-breaks included.
class PlainAi {
public:
    PlainAi(Rw& unit, SideCode side) : u_(unit), side_(side) {}

    Decision decide() {
        if (u_.f_now_js(SkillDecoy)) return {};
        const bool holds = u_.ai_move == AiHold;
        switch (u_.ai_attack) {
            case AiAttackInPlace:
                if (holds) return attack_AI(0).value_or(Decision{});
                // Without the hold order this attack order does nothing at all: the unit neither
                // strikes nor walks.
                return {};
            case AiAttackSeek:
                // Type 2 may itself answer with a walk to a cell to fire from. Walking towards a
                // goal is the fallback when it finds nothing, and a holding unit does not get that
                // far.
                if (auto started = attack_AI(2)) return *started;
                if (holds) return {};
                return move_AI();
            default:
                if (holds) return {};
                return move_AI();
        }
    }

    // Type 3 leaves out support and area weapons and keeps to rows with wpAfterMove.
    Decision decideAfterWalk() { return attack_AI(3).value_or(Decision{}); }

private:
    using Choice = std::optional<Decision>;

    // The rows.

    bool usable(const WeaponRow& w) const {
        // A limit that is not set does not bind. Ammunition has to be above zero, while mp and dq
        // may just equal the row's figure: a row with wpPp 50 is open to a unit with 50 mp.
        return (!w.wpAmmo || w.wpAmmo->current > 0) && (!w.wpPp || *w.wpPp <= u_.mp) &&
               (!w.wpDq || *w.wpDq <= u_.dq);
    }
    static bool isMapRow(const WeaponRow& w) { return w.wpMap.kind != WeaponShape::Single; }
    static bool isSupportRow(const WeaponRow& w) { return w.wpKind == WeaponKind::Support; }

    // Map and support rows are weighed elsewhere and do not lengthen the range. A result of 0
    // means that no row qualifies, and attack_AI() gives up on it.
    int maxRange(bool afterMove) const {
        int longest = 0;
        for (const WeaponRow& w : u_.wp) {
            if (usable(w) && !isMapRow(w) && !isSupportRow(w) && (!afterMove || w.wpAfterMove)) {
                longest = std::max(longest, w.wpRange.max);
            }
        }
        return longest;
    }

    int canWpNum() const {
        int count = 0;
        for (const WeaponRow& w : u_.wp) count += usable(w) && !isMapRow(w) && !isSupportRow(w);
        return count;
    }

    int forecast(Rw& target, int row) { return u_.f_beat(target, false, row); }

    // The marks.

    static RangeMark at(const Grid<RangeMark>& marks, Cell cell) { return marks[cell]; }
    // Replaces both md_ and nd_, whereas markAttack() leaves nd_ as an earlier call filled it. nd_
    // comes from the bare walk range even when a fringe is drawn around it.
    void markMove(int fringe) {
        const MoveRange range = moveRangeOf(u_);
        md_ = fringe > 0 ? withFringe(Main::mapArr, range, fringe).marks : range.marks;
        nd_ = range.nd;
    }
    void markAttack(Range range) { md_ = attackRange(Main::mapArr, u_.cell(), range).marks; }
    bool onMark(const Rw& unit, RangeMark mark) const { return md_[unit.cell()] == mark; }
    bool onAnyMark(const Rw& unit) const { return md_[unit.cell()] != RangeMark::Untouched; }

    // Who is who.

    std::vector<Rw*> listOf(std::initializer_list<SideCode> sides) const {
        std::vector<Rw*> list;
        for (const SideCode side : sides) {
            for (const auto& unit : Main::side(side)) {
                if (unit->zt != UnitDead) list.push_back(unit.get());
            }
        }
        return list;
    }
    // The order of the sides is the order before sorting, so it helps to settle ties between
    // hostiles of equal hp.
    std::vector<Rw*> hostiles() const {
        if (side_ == SidePlayer || side_ == SideAlly) return listOf({SideEnemy, SideThird});
        if (side_ == SideEnemy) return listOf({SidePlayer, SideAlly, SideThird});
        return listOf({SidePlayer, SideAlly, SideEnemy});
    }
    std::vector<Rw*> friends() const {
        if (side_ == SidePlayer || side_ == SideAlly) return listOf({SidePlayer, SideAlly});
        return listOf({side_});
    }

    // This exchange sort is not stable, and what it does to equal hp is part of the policy. With
    // 5, 5, 3 the first pass swaps the 3 with the first 5, so the two fives end up in reversed
    // order; a library sort could leave them otherwise.
    static void sortHp(std::vector<Rw*>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = i + 1; j < list.size(); ++j) {
                if (list[i]->hp > list[j]->hp) std::swap(list[i], list[j]);
            }
        }
    }
    bool attack_AI_rw(std::vector<Rw*>& list) const {
        // The order of attack_aim goes before that of the list: the first aim that is found wins
        // and the later ones are not looked at. Only index is compared, not the side. The rest of
        // the list keeps its order behind the preferred unit.
        for (const AttackAim& aim : u_.attack_aim) {
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i]->index != aim.index) continue;
                Rw* preferred = list[i];
                list.erase(list.begin() + i);
                list.insert(list.begin(), preferred);
                return true;
            }
        }
        return false;
    }
    /// The hostiles on the marks that pass, weakest first and the preferred one before them.
    template <class OnMark>
    std::vector<Rw*> candidates(OnMark onMarks) {
        // The list is complete before a caller starts to go through it, so canBeat() may redraw
        // md_ inside that loop.
        std::vector<Rw*> list;
        for (Rw* hostile : hostiles()) {
            if (onMarks(*hostile)) list.push_back(hostile);
        }
        sortHp(list);
        attack_AI_rw(list);
        return list;
    }

    // Striking.

    bool canBeat(Rw& target, int type) {
        // Type 0 weighs ordinary rows from where the unit stands, type 1 the rows that allow a
        // walk, by walk range plus reach, and type 2 those same rows without a walk. now_w is the
        // answer only when the result is true; after false it may hold the last row weighed.
        std::vector<int> reaching;
        for (size_t row = 0; row < u_.wp.size(); ++row) {
            const WeaponRow& w = u_.wp[row];
            if (isMapRow(w) || !usable(w) || isSupportRow(w)) continue;
            u_.now_w = static_cast<int>(row);
            if (w.wpAfterMove && type == 1) {
                // Any mark will do, a refused one included, since a hostile that bars the way is
                // itself a target. The row's minimum range is not tested here; attack_AI() does so
                // when it looks for a cell to fire from.
                markMove(w.wpRange.max);
                if (onAnyMark(target)) reaching.push_back(static_cast<int>(row));
            } else if (w.wpAfterMove || type == 0) {
                markAttack(w.wpRange);
                if (onMark(target, RangeMark::Target)) reaching.push_back(static_cast<int>(row));
            }
        }
        if (reaching.empty()) return false;
        // The last row that reaches is the fallback, and the first that kills goes before it.
        // Forecasts of 1000, 2000 and 3000 against 1500 hp settle on the second row, and the third
        // is not forecast. Going on after a kill would change the number of draws.
        u_.now_w = reaching.back();
        for (const int row : reaching) {
            if (forecast(target, row) >= target.hp) {
                u_.now_w = row;
                break;
            }
        }
        return true;
    }

    Choice yizhibuji() {
        int row = -1;
        for (size_t i = 0; i < u_.wp.size(); ++i) {
            // Later rows overwrite earlier ones, so the last usable support row is the one
            // considered, even when nobody needs it and an earlier row would find somebody.
            if (isSupportRow(u_.wp[i]) && usable(u_.wp[i])) row = static_cast<int>(i);
        }
        if (row < 0) return std::nullopt;
        const WeaponRow& w = u_.wp[row];
        markAttack(w.wpRange);
        Rw* chosen = nullptr;
        int most = 0;
        for (Rw* friendly : friends()) {
            if (!onMark(*friendly, RangeMark::Target)) continue;
            int missing = 0;
            if (w.subtype == WeaponSubtype::Heal) {
                missing = friendly->t_hp - friendly->hp;
            } else {
                for (const WeaponRow& each : friendly->wp) {
                    if (each.wpAmmo) missing += each.wpAmmo->max - each.wpAmmo->current;
                }
            }
            // Starting from 0 and asking for strictly more, this passes over friends that lack
            // nothing and keeps the first among equals.
            if (missing > most) {
                most = missing;
                chosen = friendly;
            }
        }
        if (!chosen) return std::nullopt;
        u_.now_w = row;
        return Decision{Decision::Support, chosen};
    }

    Choice mapAttack() {
        for (int row = static_cast<int>(u_.wp.size()) - 1; row >= 0; --row) {
            const WeaponRow& w = u_.wp[row];
            if (!isMapRow(w) || w.wpKind == WeaponKind::Field || !usable(w)) continue;
            u_.now_w = row;
            if (w.wpMap.kind == WeaponShape::Burst) {
                markAttack(w.wpRange);
                const auto list =
                    candidates([this](Rw& h) { return onMark(h, RangeMark::Target); });
                // The burst is centred on the first candidate, preferred or weakest, without
                // counting who else stands in its area.
                if (!list.empty()) return Decision{Decision::Area, nullptr, list.front()->cell()};
                continue;
            }
            std::optional<Direction> chosen;
            bool chosenIsPreferred = false;
            int bestWeakest = INT_MAX;
            int bestCount = 0;
            using enum Direction;
            for (const Direction facing : {Up, Down, Left, Right}) {
                md_ = weaponRange(Main::mapArr, u_.cell(), w, facing).marks;
                std::vector<Rw*> struck;
                for (Rw* h : hostiles()) {
                    if (onMark(*h, RangeMark::Target)) struck.push_back(h);
                }
                bool preferred = false;
                int weakest = INT_MAX;
                for (Rw* h : struck) {
                    weakest = std::min(weakest, h->hp);
                    for (const AttackAim& aim : u_.attack_aim) preferred |= h->index == aim.index;
                }
                // A single hostile is worth the weapon only if it is preferred or the unit has no
                // usable ordinary row.
                const bool counts =
                    struck.size() >= 2 || (struck.size() == 1 && (preferred || canWpNum() == 0));
                if (!counts || chosenIsPreferred) continue;
                // A preferred hostile settles the facing, even over one chosen before. Otherwise a
                // unit with ordinary rows takes the facing that strikes the most, and one without
                // takes the facing with the lowest hp. On a tie the earlier facing stays: 3 struck
                // upwards and 3 to the left give up.
                if (preferred) {
                    chosen = facing;
                    chosenIsPreferred = true;
                } else if (canWpNum() == 0 ? weakest < bestWeakest
                                           : static_cast<int>(struck.size()) > bestCount) {
                    chosen = facing;
                    bestWeakest = weakest;
                    bestCount = static_cast<int>(struck.size());
                }
            }
            if (chosen) return Decision{Decision::Area, nullptr, std::nullopt, *chosen};
        }
        return std::nullopt;
    }

    Choice attack_AI(int type) {
        u_.now_w = -1;
        if (type == 0 || type == 2) {
            if (auto support = yizhibuji()) return support;
            if (auto area = mapAttack()) return area;
        }
        const int first = maxRange(type == 3);
        if (first == 0) return std::nullopt;

        // One wide net from 1 to the longest range picks the candidates; canBeat() then holds them
        // against the range of each row.
        markAttack({1, first});
        Rw* inPlace = nullptr;
        int inPlaceRow = -1;
        for (Rw* candidate : candidates([this](Rw& h) { return onAnyMark(h); })) {
            if (canBeat(*candidate, type == 3 ? 2 : 0)) {
                inPlace = candidate;
                inPlaceRow = u_.now_w;
                break;
            }
        }
        if (type != 2) {
            if (!inPlace) return std::nullopt;
            return Decision{Decision::Attack, inPlace};
        }

        Rw* endMC = nullptr;
        int walkRow = -1;
        Cell endPoint;
        markMove(maxRange(true));
        for (Rw* candidate : candidates([this](Rw& h) { return onAnyMark(h); })) {
            if (canBeat(*candidate, 1)) {
                const int row = u_.now_w;
                const Range range = u_.wp[row].wpRange;
                const auto within = [range](int steps) {
                    return steps >= range.min && steps <= range.max;
                };
                // canBeat() left md_ with the reach of a weapon in it, so the bare walk range is
                // drawn again before its cells are read.
                markMove(0);
                // There is no break on success: the last fitting cell in the order of nd_ is the
                // one to fire from. Distance is a quick filter, but the steps of the road have to
                // fit the range as well, so a target two cells away behind a wall can be out of
                // range.
                for (const Cell cell : nd_) {
                    if (md_[cell] != RangeMark::Reachable || Main::occupant(cell) != SideNone)
                        continue;
                    if (!within(distance(cell, candidate->cell()))) continue;
                    const auto road = plainRoad(Main::mapArr, u_.fly, cell, candidate->cell());
                    if (road.empty() || !within(static_cast<int>(road.size()))) continue;
                    endPoint = cell;
                    endMC = candidate;
                    walkRow = row;
                }
            }
            // With a target in place only the first candidate for a walk is weighed. Without one
            // the search goes on until a cell to fire from turns up.
            if (endMC || inPlace) break;
        }

        if (inPlace && endMC) {
            const WeaponRow& w = u_.wp[inPlaceRow];
            const WeaponRow& m = u_.wp[walkRow];
            // A kill in place beats any walk. Failing that, the walk wins by a kill, or by a
            // stronger weapon against the same or a weaker target. The order of the conditions
            // also decides whether the second forecast is drawn.
            const bool walks =
                forecast(*inPlace, inPlaceRow) < inPlace->hp &&
                (forecast(*endMC, walkRow) >= endMC->hp ||
                 (w.wpPower < m.wpPower && (inPlace == endMC || inPlace->hp > endMC->hp)));
            if (!walks) endMC = nullptr;
        }
        if (endMC) {
            u_.now_w = walkRow;
            return Decision{Decision::Walk, endMC, endPoint};
        }
        if (!inPlace) return std::nullopt;
        // The search for a walk has overwritten now_w, so the row found in place is put back.
        u_.now_w = inPlaceRow;
        return Decision{Decision::Attack, inPlace};
    }

    // Walking.

    Decision move_AI() {
        markMove(0);
        std::optional<Cell> goal;
        int nearest = 1000;
        // Goals compare by distance(), not by road, so the nearest may turn out to be beyond
        // reach. The unit's own cell scores 0 and therefore ends in a pass.
        const auto consider = [&](Cell cell) {
            if (distance(cell, u_.cell()) < nearest) {
                nearest = distance(cell, u_.cell());
                goal = cell;
            }
        };
        if (!u_.move_aim.empty()) {
            for (const Cell cell : u_.move_aim) {
                if (!Main::mapArr.has(cell)) continue;
                // A cell that another unit holds within reach is taken; its own is not.
                const bool taken = md_[cell] == RangeMark::Reachable &&
                                   Main::occupant(cell) != SideNone && cell != u_.cell();
                if (!taken) consider(cell);
            }
        } else {
            for (Rw* hostile : hostiles()) consider(hostile->cell());
        }
        if (!goal || *goal == u_.cell()) return {};

        std::optional<Cell> to;
        if (Main::occupant(*goal) != SideNone && md_[*goal] != RangeMark::Untouched) {
            to = freeCellNearest(*goal);
        } else {
            // The road begins at the goal and runs back towards the unit, so the first reachable
            // cell on it is the farthest the unit can get. Units do not block this search, hence
            // the look at the occupant.
            const auto road = plainRoad(Main::mapArr, u_.fly, u_.cell(), *goal);
            if (!road.empty()) {
                bool decided = false;
                for (const Cell cell : road) {
                    if (md_[cell] != RangeMark::Reachable) continue;
                    decided = true;
                    to = Main::occupant(cell) == SideNone ? std::optional(cell)
                                                          : freeCellNearest(cell);
                    break;
                }
                if (!decided || !to) to = freeCellNearest(*goal);
            }
        }
        if (to) return {Decision::Walk, nullptr, to};
        // Reached when no cell to walk to was found. A unit without a goal, or already on it, has
        // passed above and does not try this attack.
        if (u_.ai_attack == AiAttackIfBlocked) return attack_AI(0).value_or(Decision{});
        return {};
    }

    std::optional<Cell> freeCellNearest(Cell from) const {
        Grid<char> seen(Main::h, Main::w);
        // The search spreads breadth first over barriers and units alike; marks and occupants
        // matter only for the cell that is returned. Among equally near cells the order is left,
        // right, up, down.
        std::deque<Cell> queue{from};
        seen[from] = true;
        while (!queue.empty()) {
            const Cell cell = queue.front();
            queue.pop_front();
            const Cell around[] = {{cell.row, cell.col - 1},
                                   {cell.row, cell.col + 1},
                                   {cell.row - 1, cell.col},
                                   {cell.row + 1, cell.col}};
            for (const Cell next : around) {
                if (!Main::mapArr.has(next) || seen[next]) continue;
                seen[next] = true;
                // Coming upon the unit's own cell first means that no free cell is nearer than
                // where it stands, so it stays.
                if (next == u_.cell()) return std::nullopt;
                if (md_[next] == RangeMark::Reachable && Main::occupant(next) == SideNone) {
                    return next;
                }
                queue.push_back(next);
            }
        }
        return std::nullopt;
    }

    Rw& u_;
    SideCode side_;
    Grid<RangeMark> md_;
    std::vector<Cell> nd_;
};
