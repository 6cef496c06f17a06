#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/maps/Terrain.h"

/// The path search at its plainest, with two lists and linear scans: what `ARoad` must agree with,
/// and the yardstick for its speed.
inline std::vector<Cell> plainRoad(const Grid<MapCell>& grid, bool flying, Cell start, Cell end,
                                   const Grid<RangeMark>* marks = nullptr) {
    struct PathNode {
        Cell cell;
        int G = 0;
        std::optional<int> F;  ///< None on the mover, which starts the search.
        const PathNode* father = nullptr;
    };
    Grid<PathNode> nodes(grid.rows(), grid.cols());
    PathNode mover{start};
    std::vector<PathNode*> open{&mover};
    std::vector<PathNode*> closed;
    const auto holds = [](const std::vector<PathNode*>& list, const PathNode* node) {
        return std::find(list.begin(), list.end(), node) != list.end();
    };

    while (!open.empty()) {
        // The earliest of the smallest, from a bound that a node without an F never beats.
        auto best = open.begin();
        int bound = 100000000;
        for (auto each = open.begin(); each != open.end(); ++each) {
            if ((*each)->F && *(*each)->F < bound) {
                bound = *(*each)->F;
                best = each;
            }
        }
        PathNode* current = *best;
        open.erase(best);
        if (current == &nodes[end]) {
            std::vector<Cell> road;
            for (const PathNode* n = current; n != &mover; n = n->father) road.push_back(n->cell);
            return road;
        }
        closed.push_back(current);
        const auto [row, col] = current->cell;
        for (const Cell cell :
             {Cell{row, col - 1}, {row, col + 1}, {row - 1, col}, {row + 1, col}}) {
            if (!grid.has(cell)) continue;
            if (marks ? (*marks)[cell] != RangeMark::Reachable : !grid[cell].dx.admits(flying)) {
                continue;
            }
            if (!flying && P_WITH_G(grid[current->cell], grid[cell])) continue;
            PathNode* node = &nodes[cell];
            if (holds(closed, node)) continue;
            const int G = current->G + 10;
            const bool isNew = !holds(open, node);
            if (isNew || G <= node->G) *node = {cell, G, G + 10 * distance(cell, end), current};
            if (isNew) open.push_back(node);
        }
    }
    return {};
}
