#pragma once

#include <array>
#include <utility>
#include <vector>

#include "game/maps/Terrain.h"

/// Left, right, up, down. Every search looks around in this order, which settles its ties.
inline std::array<Cell, 4> neighbours(Cell c) {
    return {{{c.row, c.col - 1}, {c.row, c.col + 1}, {c.row - 1, c.col}, {c.row + 1, c.col}}};
}

/// Goes breadth-first over a grid, at most `steps` far. `take(from, to)` is asked about every step
/// inside the grid and answers whether to go on from `to`; it must refuse cells it has taken
/// before.
template <class T, class Take>
void spread(const Grid<T>& grid, std::vector<Cell> sources, int steps, Take take) {
    std::vector<Cell> queue = std::move(sources);
    for (size_t head = 0; steps > 0 && head < queue.size(); --steps) {
        for (const size_t layerEnd = queue.size(); head < layerEnd; ++head) {
            const Cell from = queue[head];
            for (const Cell to : neighbours(from)) {
                if (grid.has(to) && take(from, to)) queue.push_back(to);
            }
        }
    }
}
