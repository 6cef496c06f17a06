#pragma once

#include <cstdlib>

/// A place on a battle grid.
struct Cell {
    int row = 0;
    int col = 0;

    bool operator==(const Cell&) const = default;
};

/// Steps between two cells on an open grid.
inline int distance(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); }
