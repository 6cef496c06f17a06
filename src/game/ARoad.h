#pragma once

#include <vector>

#include "game/maps/Terrain.h"

/// Finds a mover's shortest way over the grid, counting steps and ignoring who stands where.
class ARoad {
public:
    /// With `marks` the way keeps to the cells of that move range.
    ARoad(const Grid<MapCell>& grid, bool flying, const Grid<RangeMark>* marks = nullptr)
        : grid_(grid), flying_(flying), marks_(marks) {}

    /// The cells from `end` back to the one next to `start`; empty when there is no way. The way
    /// from a cell to itself steps out and back.
    ///
    /// It is A*, with ties settled so: of equally promising cells the one found first is expanded
    /// first, and of equally near fathers the last one expanded holds.
    std::vector<Cell> searchRoad(Cell start, Cell end) const;

    /// For two neighbouring cells of the grid.
    bool mayStep(Cell from, Cell to) const {
        const bool open =
            marks_ ? (*marks_)[to] == RangeMark::Reachable : grid_[to].dx.admits(flying_);
        return open && (flying_ || !P_WITH_G(grid_[from], grid_[to]));
    }

private:
    const Grid<MapCell>& grid_;
    bool flying_;
    const Grid<RangeMark>* marks_;
};
