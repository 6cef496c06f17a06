#pragma once

#include <functional>
#include <vector>

#include "bake/maps/Geometry.h"
#include "bake/maps/Noise.h"

namespace bake::maps {

/// How an area's outline departs from the edges of its cells.
struct Edge {
    double north = 0;  ///< Pixels inwards, as are `side` and `south`.
    double side = 0;
    double south = 0;
    int rounding = 0;   ///< Smoothing passes: 4 blunts a corner, 40 makes stairs a diagonal.
    double wobble = 0;  ///< Pixels by which the line wanders.
};

/// A set of a map's cells. The border cells count as continuing beyond the map.
class Area {
public:
    Area(int rows, int cols, const std::function<bool(Cell)>& belongs);

    bool has(Cell cell) const;
    bool onMap(Cell cell) const;
    bool empty() const { return members.empty(); }
    /// Row by row from the top, the order in which near things cover far ones.
    const std::vector<Cell>& cells() const { return members; }

    /// The cells of the whole map that pass a test.
    Area where(const std::function<bool(Cell)>& belongs) const { return {rows, cols, belongs}; }
    Area operator|(const Area& other) const;
    Area operator&(const Area& other) const;
    Area operator~() const;
    /// With every cell that touches it, if only by a corner.
    Area grown() const;
    Area shrunk() const { return ~(~*this).grown(); }
    /// With the cells of `passable` that can be reached from it.
    Area floodedThrough(const Area& passable) const;

    /// Loops that leave the map close outside it.
    Region outline(const Edge& edge) const;

    /// Visits `across` by `across` loosely spaced points of each cell, far ones first.
    void scatter(int across, int salt, const std::function<void(Point, Dice&)>& visit) const;

private:
    int rows;
    int cols;
    std::vector<bool> flags;
    std::vector<Cell> members;
};

}  // namespace bake::maps
