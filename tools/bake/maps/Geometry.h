#pragma once

#include <cmath>
#include <vector>

#include "game/Cell.h"

namespace bake::maps {

/// The side of a cell in map pixels.
constexpr double kTile = 32;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    /// The middle of the bottom edge, by which props are placed.
    Point foot() const { return {x + width / 2, bottom()}; }
    bool contains(Point at) const {
        return at.x >= x && at.x < right() && at.y >= y && at.y < bottom();
    }
    Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
};

using Polygon = std::vector<Point>;
/// Closed loops: clockwise round land, anticlockwise round its holes.
using Region = std::vector<Polygon>;

/// Steps to a neighbouring cell.
constexpr Cell kNorth{-1, 0}, kEast{0, 1}, kSouth{1, 0}, kWest{0, -1};
constexpr Cell kSides[] = {kNorth, kEast, kSouth, kWest};

inline Cell operator+(Cell cell, Cell step) { return {cell.row + step.row, cell.col + step.col}; }
inline Box boxOf(Cell cell) { return {cell.col * kTile, cell.row * kTile, kTile, kTile}; }
inline Point directionOf(Cell step) { return {1.0 * step.col, 1.0 * step.row}; }
inline Cell cellAt(Point point) {
    return {static_cast<int>(std::floor(point.y / kTile)),
            static_cast<int>(std::floor(point.x / kTile))};
}

}  // namespace bake::maps
