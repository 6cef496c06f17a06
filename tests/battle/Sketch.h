#pragma once

#include <random>
#include <string>
#include <vector>

#include "Printers.h"
#include "game/maps/Terrain.h"

/// A small map in the symbols of assets/maps/; the digits 1 to 4 are plain cells held by that side.
using Sketch = std::vector<std::string>;

inline Grid<MapCell> gridOf(const Sketch& sketch) {
    Grid<MapCell> grid(static_cast<int>(sketch.size()), static_cast<int>(sketch.front().size()));
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            const char symbol = sketch[row][col];
            const bool held = symbol >= '1' && symbol <= '4';
            const TerrainCode terrain = MapFile::terrainOf(held ? '.' : symbol).value();
            grid[{row, col}] = {terrain, TerrainRow::of(terrain)};
            if (held) grid[{row, col}].dx.dxSide = static_cast<SideCode>(symbol - '0');
        }
    }
    return grid;
}

/// Mostly open ground, with a little of all that matters to a search.
inline Sketch randomSketch(std::mt19937& dice, int rows, int cols) {
    constexpr std::string_view kGround = "............^^//~T*X###";
    Sketch sketch(rows, std::string(cols, '.'));
    for (std::string& row : sketch) {
        for (char& symbol : row) symbol = kGround[dice() % kGround.size()];
    }
    return sketch;
}
