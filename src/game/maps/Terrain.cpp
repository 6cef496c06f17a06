/*
 * Holds a fixed row of movement cost, passage and combat modifiers per terrain code, and builds
 * the battlefield grid, in which each cell carries its own copy of its row.
 */
#include "game/maps/Terrain.h"

#include <array>

const TerrainRow& TerrainRow::of(TerrainCode code) {
    using enum Passage;
    // A code's value is its index here, so moving or inserting a row changes what the codes after
    // it mean.
    static constexpr std::array<TerrainRow, 13> dx{{
        {"平地", 1, Everyone, {0, 0, 0}},
        {"高地", 1, Everyone, {10, 0, 15}},
        {"树", 2, Everyone, {-10, 20, 20}},
        {"水体", 3, Everyone, {-10, -20, -10}},
        {"冰面", 0, Everyone, {-20, -20, -10}},
        {"阻碍物", 2, Everyone, {0, -20, 10}},
        {"障碍物", 1, Fliers, {0, 0, 0}},
        {"屏障", 1, Nobody, {0, 0, 0}},
        {"建筑", 2, Everyone, {0, -10, 30}},
        {"坡地", 1, Everyone, {10, 0, 15}},
        {"锁", 1, Everyone, {0, 0, 0}},
        {"悬崖", 1, Fliers, {0, 0, 0}},
        {"梯子", 1, Everyone, {5, 0, 10}},
    }};
    return dx.at(static_cast<size_t>(code));
}

Grid<MapCell> emptyBattlefield(const TerrainGrid& terrain) {
    // The first row sets the width, so there must be one, and no other may be shorter.
    Grid<MapCell> grid(static_cast<int>(terrain.size()), static_cast<int>(terrain.front().size()));
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            grid[{row, col}] = {terrain[row][col], TerrainRow::of(terrain[row][col])};
        }
    }
    return grid;
}
