/*
 * Works out where a unit can walk and which cells a weapon covers, as marks on a grid plus lists
 * of cells. The walk has its own layered search that carries the points left; the other ranges are
 * spreads that count steps. Cells where a walk was held up form its edge, from which withFringe
 * adds what can be struck after moving. The grid must already show who stands where, since the
 * walk reads its sides from there.
 */
#include "game/battle/Ranges.h"

#include <optional>

#include "game/battle/Spread.h"

namespace {

bool isBarrier(const MapCell& cell) { return cell.dx.dxPass == Passage::Nobody; }

class MoveSearch {
public:
    MoveSearch(const Grid<MapCell>& grid, const Mover& mover)
        : grid_(grid), mover_(mover), range_(grid), lastLayer_(mover.speed) {}

    MoveRange run() && {
        nodes_.push_back({mover_.cell, mover_.speed, std::nullopt});
        size_t head = 0;
        // Layer 0 is the start and the layer numbered like the speed is expanded too, because its
        // failed steps are what puts those cells on the edge. With speed 3 on ground that costs 1,
        // layer 3 holds cells with 0 points. The limit also ends slides, which cost nothing at 0
        // points.
        for (int layer = 0; layer <= lastLayer_ && head < nodes_.size(); ++layer) {
            for (const size_t layerEnd = nodes_.size(); head < layerEnd; ++head) {
                expand(nodes_[head]);
            }
        }
        return std::move(range_);
    }

private:
    struct Arrival {
        Cell cell;
        int points = 0;
        std::optional<size_t> firstStep;  ///< Which of the start's neighbours the way began with.
    };

    // The node is a copy, since push_back may move the storage that a reference would point into.
    void expand(Arrival node) {
        const auto around = neighbours(node.cell);
        bool failed = false;
        for (size_t step = 0; step < around.size(); ++step) {
            const Cell next = around[step];
            if (!grid_.has(next) || range_.touches(next)) continue;
            if (const auto points = pointsAfterStep(node, next)) {
                // The start has no first step, so its neighbours take their own index, 0 to 3, and
                // hand it down to what is reached through them.
                nodes_.push_back({next, *points, node.firstStep.value_or(step)});
                range_.marks[next] = RangeMark::Reachable;
                range_.nd.push_back(next);
            } else {
                failed = true;
            }
        }
        if (failed && !isBarrier(grid_[node.cell])) range_.edge.push_back(node.cell);
    }

    std::optional<int> pointsAfterStep(const Arrival& node, Cell next) {
        const MapCell& ground = grid_[next];
        if (!ground.dx.admits(mover_.flying) || !mayPass(ground.dx.dxSide)) {
            // This refusal holds from every side, so the cell is marked and not asked about again.
            // The later ones depend on the cell stepped from and leave it open to another
            // neighbour.
            range_.marks[next] = RangeMark::Refused;
            return std::nullopt;
        }
        if (!mover_.flying && P_WITH_G(grid_[node.cell], ground)) return std::nullopt;
        const int points = node.points - stepCost(node, ground.dx);
        return points >= 0 ? std::optional(points) : std::nullopt;
    }

    bool mayPass(SideCode occupant) const {
        const SideCode own = grid_[mover_.cell].dx.dxSide;
        return occupant == SideNone || occupant == own ||
               (inPlayerCamp(own) && inPlayerCamp(occupant));
    }

    int stepCost(const Arrival& node, const TerrainRow& ground) {
        if (mover_.flying) return 1;
        return ground.dxCost > 0 ? ground.dxCost : slide(node);
    }

    /// Ice carries a walker one cell further: each first direction gets one step on it for free,
    /// and a walker with no points left slides on for as long as the search lasts.
    int slide(const Arrival& node) {
        if (node.points == 0) return 0;
        lastLayer_ = mover_.speed + 1;
        // A step from the start itself has no first direction yet, so it costs 1 and uses up no
        // free slide.
        return node.firstStep && !std::exchange(hasSlid_[*node.firstStep], true) ? 0 : 1;
    }

    const Grid<MapCell>& grid_;
    Mover mover_;
    MoveRange range_;
    std::vector<Arrival> nodes_;
    int lastLayer_;
    std::array<bool, 4> hasSlid_{};
};

/// A cell as seen by someone who faces a direction.
struct Bearing {
    int ahead = 0;
    int aside = 0;
};

// Ahead is negative behind the viewer. Facing Up from row 5, column 5, the cell at row 3, column 6
// is 2 ahead and 1 aside.
Bearing bearing(Cell from, Direction facing, Cell to) {
    const int down = to.row - from.row;
    const int right = to.col - from.col;
    if (facing == Direction::Up || facing == Direction::Down) {
        return {facing == Direction::Up ? -down : down, std::abs(right)};
    }
    return {facing == Direction::Left ? -right : right, std::abs(down)};
}

/// Spreads around barriers over the cells that `covers` accepts, and tells targets by `isTarget`.
template <class Covers, class IsTarget>
Area reach(const Grid<MapCell>& grid, Area area, Cell from, int steps, Covers covers,
           IsTarget isTarget) {
    spread(grid, {from}, steps, [&](Cell, Cell cell) {
        // A refused cell also blocks the way through it.
        if (area.touches(cell) || isBarrier(grid[cell]) || !covers(cell)) return false;
        area.marks[cell] = RangeMark::Passed;
        if (isTarget(cell)) area.addTarget(cell);
        return true;
    });
    return area;
}

bool anywhere(Cell) { return true; }

}  // namespace

void Area::addTarget(Cell cell) {
    marks[cell] = RangeMark::Target;
    targets.push_back(cell);
}

MoveRange moveRange(const Grid<MapCell>& grid, const Mover& mover) {
    return MoveSearch(grid, mover).run();
}

MoveRange withFringe(const Grid<MapCell>& grid, MoveRange range, int reach) {
    spread(grid, range.edge, reach, [&](Cell, Cell cell) {
        // Cells marked Refused still become targets, as a hostile's cell is one of them.
        if (range.reaches(cell) || range.hits(cell) || isBarrier(grid[cell])) return false;
        range.addTarget(cell);
        return true;
    });
    return range;
}

Area attackRange(const Grid<MapCell>& grid, Cell from, Range range) {
    return reach(grid, Area(grid), from, range.max, anywhere,
                 [&](Cell cell) { return distance(from, cell) >= range.min; });
}

Area weaponRange(const Grid<MapCell>& grid, Cell from, const WeaponRow& weapon, Direction facing) {
    if (weapon.wpMap.kind != WeaponShape::Band) return attackRange(grid, from, weapon.wpRange);
    const auto inStrip = [&](Cell cell) {
        const Bearing seen = bearing(from, facing, cell);
        // A size of 1 gives a strip three cells wide. The maximum still counts steps: at 3, the
        // cell 3 ahead and 1 aside is 4 steps off and stays out.
        return seen.ahead >= 0 && seen.aside <= weapon.wpMap.size;
    };
    return reach(grid, Area(grid), from, weapon.wpRange.max, inStrip, [&](Cell cell) {
        return bearing(from, facing, cell).ahead >= weapon.wpRange.min;
    });
}

Area burstArea(const Grid<MapCell>& grid, Cell centre, int radius) {
    Area area(grid);
    // Marked before the search, the centre is a target even with radius 0 or on a barrier.
    area.addTarget(centre);
    return reach(grid, std::move(area), centre, radius, anywhere, anywhere);
}
