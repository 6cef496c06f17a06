#pragma once

#include <vector>

#include "game/maps/Terrain.h"
#include "game/rws/WeaponRow.h"

// Where a unit can go and what a weapon reaches. These searches only read the grid.

/// The cells that a search has marked.
struct Area {
    Grid<RangeMark> marks;
    std::vector<Cell> targets;  ///< Those marked as targets.

    explicit Area(const Grid<MapCell>& grid) : marks(grid.rows(), grid.cols()) {}

    bool hits(Cell cell) const { return marks[cell] == RangeMark::Target; }
    bool touches(Cell cell) const { return marks[cell] != RangeMark::Untouched; }
    void addTarget(Cell cell);
};

struct MoveRange : Area {
    using Area::Area;

    std::vector<Cell> nd;    ///< The reachable cells, in the order in which they were reached.
    std::vector<Cell> edge;  ///< Those from which a further step failed.

    bool reaches(Cell cell) const { return marks[cell] == RangeMark::Reachable; }
};

/// Its side is that of the cell it stands on.
struct Mover {
    Cell cell;
    int speed = 0;
    bool flying = false;
};

/// The first arrival at a cell settles its points, even if a later one would have more left.
MoveRange moveRange(const Grid<MapCell>& grid, const Mover& mover);
/// Adds as targets the cells beyond the range that lie within `reach` steps of its edge.
MoveRange withFringe(const Grid<MapCell>& grid, MoveRange range, int reach);

/// The maximum counts steps around barriers; the minimum is plain distance.
Area attackRange(const Grid<MapCell>& grid, Cell from, Range range);
/// The same, but a band covers only its strip on the side that it faces.
Area weaponRange(const Grid<MapCell>& grid, Cell from, const WeaponRow& weapon, Direction facing);
/// The centre and all within `radius` steps of it: a burst or a field.
Area burstArea(const Grid<MapCell>& grid, Cell centre, int radius);
