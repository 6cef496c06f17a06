/*
 * Holds a set of map cells and turns it into new sets, smooth outlines or scattered points. The
 * set operations go through `where`, which builds a fresh Area from a test on each cell. outline
 * finds the loops round the covered cells, traces the corners of each and, if rounding is asked
 * for, subdivides and softens them. Reads beyond the map are clamped to the nearest border cell,
 * and the tracing relies on this to carry shapes past the edge.
 */
#include "bake/maps/Area.h"

#include <algorithm>
#include <set>

namespace bake::maps {

namespace {

/// Outlines close this many cells outside the map, where nobody sees them.
constexpr int kMargin = 4;
constexpr double kPointSpacing = 3;

using Walked = std::set<std::pair<int, int>>;

// Lets border cells continue for kMargin cells and then stops: with 10 rows, rows -4 to 13 can be
// covered. Without this limit a loop that leaves the map would not close.
bool covers(const Area& area, Cell cell) {
    const bool nearMap =
        area.onMap({std::max(0, cell.row - kMargin), std::max(0, cell.col - kMargin)});
    return nearMap && cell.row >= -kMargin && cell.col >= -kMargin && area.has(cell);
}

/// The x or y of a cell's side, which is an index into kSides.
double lineOf(Cell cell, int side, const Edge& edge) {
    const Box box = boxOf(cell);
    const double lines[] = {box.y + edge.north, box.right() - edge.side, box.bottom() - edge.south,
                            box.x + edge.side};
    return lines[side];
}

/// Walks clockwise from the north side of `start`, noting the north sides it passes.
Polygon traceCorners(const Area& area, Cell start, const Edge& edge, Walked& walked) {
    Polygon corners;
    Cell cell = start;
    int side = 0;
    do {
        if (side == 0) walked.insert({cell.row, cell.col});
        const int oldSide = side;
        const double oldLine = lineOf(cell, side, edge);
        // While walking along one side, the next side's direction points ahead: east along the
        // north side, south along the east side.
        const Cell ahead = cell + kSides[(side + 1) % 4];
        // Nothing ahead is an outward corner, so the walk turns on the same cell. This comes
        // before the diagonal test, so cells that touch just by a corner get separate loops.
        if (!covers(area, ahead)) {
            side = (side + 1) % 4;
        } else if (covers(area, ahead + kSides[side])) {
            cell = ahead + kSides[side];
            // An inward corner: the walk goes on along the diagonal cell, one side back.
            side = (side + 3) % 4;
        } else {
            cell = ahead;
        }
        if (side == oldSide) continue;
        const double line = lineOf(cell, side, edge);
        // Odd sides are upright, so their line is an x and the new side's line is the y; even
        // sides are the reverse.
        corners.push_back(oldSide % 2 ? Point{oldLine, line} : Point{line, oldLine});
    } while (cell != start || side != 0);
    return corners;
}

Polygon subdivided(const Polygon& corners) {
    Polygon points;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point run = corners[(i + 1) % corners.size()] - corners[i];
        // A run of 10 pixels gets 4 steps of 2.5. Its end is left out, being the start of the next
        // run.
        const double steps = std::ceil(run.length() / kPointSpacing);
        for (int step = 0; step < steps; ++step)
            points.push_back(corners[i] + run * (step / steps));
    }
    return points;
}

Polygon softened(const Polygon& corners, const Edge& edge) {
    Polygon points = subdivided(corners);
    const size_t count = points.size();
    for (int pass = 0; pass < edge.rounding; ++pass) {
        // Each pass averages from a copy, so a point already moved does not affect its neighbour.
        const Polygon old = points;
        for (size_t i = 0; i < count; ++i) {
            points[i] = (old[(i + count - 1) % count] + old[i] + old[(i + 1) % count]) * (1.0 / 3);
        }
    }
    for (Point& point : points) {
        const Point drift{noise(point, 21, 7) - 0.5, noise(point, 21, 8) - 0.5};
        point = point + drift * (2 * edge.wobble);
    }
    return points;
}

}  // namespace

Area::Area(int rows, int cols, const std::function<bool(Cell)>& belongs) : rows(rows), cols(cols) {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Row by row, which is the order that `has` computes its index from.
            flags.push_back(belongs({row, col}));
            if (flags.back()) members.push_back({row, col});
        }
    }
}

bool Area::has(Cell cell) const {
    // Needs at least one row and one column. A cell outside the map answers for the nearest border
    // cell; callers that must stop at the edge ask onMap too.
    return flags[std::clamp(cell.row, 0, rows - 1) * cols + std::clamp(cell.col, 0, cols - 1)];
}

bool Area::onMap(Cell cell) const {
    return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < cols;
}

Area Area::operator|(const Area& other) const {
    return where([&](Cell cell) { return has(cell) || other.has(cell); });
}

Area Area::operator&(const Area& other) const {
    return where([&](Cell cell) { return has(cell) && other.has(cell); });
}

Area Area::operator~() const {
    return where([&](Cell cell) { return !has(cell); });
}

Area Area::grown() const {
    auto inRow = [&](Cell cell) { return has(cell + kWest) || has(cell) || has(cell + kEast); };
    return where(
        [&](Cell cell) { return inRow(cell + kNorth) || inRow(cell) || inRow(cell + kSouth); });
}

// Adds one ring of cells per call, through sides but not corners, and recurs until a ring adds
// nothing. As cells are never dropped, an equal count means an equal set.
Area Area::floodedThrough(const Area& passable) const {
    const Area next = where([&](Cell cell) {
        auto reached = [&](Cell side) { return has(cell + side); };
        return has(cell) ||
               (passable.has(cell) && std::any_of(std::begin(kSides), std::end(kSides), reached));
    });
    return next.members.size() == members.size() ? next : next.floodedThrough(passable);
}

Region Area::outline(const Edge& edge) const {
    Region region;
    Walked walked;
    for (int row = -kMargin; row < rows + kMargin; ++row) {
        for (int col = -kMargin; col < cols + kMargin; ++col) {
            const Cell cell{row, col};
            // A loop is started from a covered cell with nothing to its north. Holes have such
            // cells along their lower edge, so they get loops as well.
            if (!covers(*this, cell) || covers(*this, cell + kNorth)) continue;
            if (walked.contains({row, col})) continue;
            const Polygon corners = traceCorners(*this, cell, edge, walked);
            region.push_back(edge.rounding > 0 ? softened(corners, edge) : corners);
        }
    }
    return region;
}

void Area::scatter(int across, int salt, const std::function<void(Point, Dice&)>& visit) const {
    const double step = kTile / across;
    for (int row = 0; row < rows * across; ++row) {
        for (int col = 0; col < cols * across; ++col) {
            if (!has({row / across, col / across})) continue;
            const Point middle{(col + 0.5) * step, (row + 0.5) * step};
            // Built afresh from the point's place and the salt, so what one visit draws does not
            // disturb the next point.
            Dice dice(middle, salt);
            visit(middle + dice.jitter(step * 0.42, step * 0.42), dice);
        }
    }
}

}  // namespace bake::maps
