#include "bake/maps/Heights.h"

#include <algorithm>

#include "bake/maps/Floors.h"
#include "bake/maps/Rocks.h"

namespace bake {

namespace {

constexpr double kStepDepth = kTile / 5;

int countAround(const Area& area, Cell cell) {
    return static_cast<int>(std::count_if(std::begin(kSides), std::end(kSides),
                                          [&](Cell side) { return area.has(cell + side); }));
}

/// The grid does not say what a tree or a fence stands on, so each takes the level of most of its
/// neighbours, spreading in from the open ground. A house that touches high ground is on it.
Area highGround(const Scene& scene) {
    Area high = scene.cellsOf("^").floodedThrough(scene.cellsOf("B"));
    Area low = scene.cellsOf(".,=~*");
    Area undecided = scene.cellsOf("T+o") & ~high;
    while (true) {
        const Area reached = undecided.where([&](Cell cell) {
            return undecided.has(cell) && countAround(high, cell) + countAround(low, cell) > 0;
        });
        if (reached.empty()) return high;
        const Area raised = reached.where([&](Cell cell) {
            return reached.has(cell) && countAround(high, cell) >= countAround(low, cell);
        });
        high = high | raised;
        low = low | (reached & ~raised);
        undecided = undecided & ~reached;
    }
}

/// The low earth bank round high ground: a step up, where a cliff is a wall.
void paintBank(Canvas& canvas, const Region& foot, const Tones& tones) {
    canvas.region(foot).fill(tones.base);
    canvas.region(foot).within([&] {
        canvas.region(foot).dash(tones.light, 22, 0.55, {4, 9, 6, 14, 3, 8});
        canvas.region(foot).dash(tones.shade, 22, 0.9, {0, 12, 1.2, 9, 1.2, 5});
        canvas.region(foot).stroke(tones.shade, 4, 0.7);
    });
    canvas.region(foot).stroke(tones.ink, 1.1);
}

void paintPlateau(const Scene& scene, const Area& high, const Region& lid) {
    Canvas& canvas = scene.canvas;
    const Tones& tones = scene.theme.high;
    canvas.region(lid, {0.5, 3.5}).fill(scene.theme.cliff.ink, 0.35);
    // The ground curls over the edge: first its outline, then the curls themselves.
    for (double outline : {0.9, 0.0}) {
        for (const Polygon& loop : lid) {
            for (Point at : loop) {
                canvas.oval(at, 2 + outline, Dice(at, 43).between(0.8, 3) + outline)
                    .fill(outline > 0 ? tones.ink : tones.shade);
            }
        }
    }
    canvas.region(lid).within([&] {
        paintFloor(scene, high, tones);
        canvas.region(lid).stroke(tones.light, 4, 0.9);
    });
}

/// The points on the edge of the high ground from which a flight of steps spreads down.
Polygon headOfFlight(const Area& flight, const Region& brink) {
    const Area near = flight.grown();
    Polygon head;
    for (const Polygon& loop : brink) {
        for (size_t i = 0; i < loop.size(); i += 2) {
            const Cell cell = cellAt(loop[i]);
            if (near.onMap(cell) && near.has(cell)) head.push_back(loop[i]);
        }
    }
    if (head.empty()) head.push_back(boxOf(flight.cells().front() + kNorth).centre());
    return head;
}

int stepsToCover(const Area& flight, const Polygon& head) {
    double farthest = 0;
    for (Cell cell : flight.cells()) {
        double nearest = HUGE_VAL;
        for (Point at : head) nearest = std::min(nearest, (boxOf(cell).centre() - at).length());
        farthest = std::max(farthest, nearest);
    }
    return static_cast<int>((farthest + kTile) / kStepDepth);
}

/// Steps follow the contours of the high ground, so a slope may face any way or turn a corner.
void paintFlight(Canvas& canvas, const Area& flight, const Region& brink, const Tones& tones) {
    const Polygon head = headOfFlight(flight, brink);
    const int steps = stepsToCover(flight, head);
    auto contour = [&](double distance) -> Canvas& {
        for (Point at : head) canvas.oval(at, distance, distance);
        return canvas;
    };
    const Region edge = flight.outline({-3, -3, -2, 6, 1});
    canvas.region(edge).within([&] {
        for (int step = steps; step > 0; --step) {
            const double distance = step * kStepDepth - 3;
            contour(distance + 2.2).fill(mix(tones.shade, tones.ink, 0.25));
            contour(distance).fill(tones.light);
            contour(distance - 1.2).fill(mix(tones.light, tones.base, 0.3 + 0.7 * step / steps));
        }
    });
    canvas.region(edge).stroke(tones.ink, 1, 0.8);
}

void paintSlopes(const Scene& scene, const Area& high) {
    const Region brink = high.outline({0, 0, 0, 20, 0});
    Area slopes = scene.cellsOf("/");
    while (!slopes.empty()) {
        const Cell first = slopes.cells().front();
        const Area flight =
            slopes.where([&](Cell cell) { return cell == first; }).floodedThrough(slopes);
        paintFlight(scene.canvas, flight, brink, scene.theme.steps);
        slopes = slopes & ~flight;
    }
}

void paintLadder(Canvas& canvas, Cell cell, Cell direction) {
    const Point middle = boxOf(cell).centre();
    const Point along = directionOf(direction);
    const Point across = Point{along.y, along.x} * 7;
    auto frame = [&]() -> Canvas& {
        for (Point rail : {middle - across, middle + across}) {
            canvas.line({rail - along * 17, rail + along * 17});
        }
        for (double rung : {-12, -4, 4, 12}) {
            canvas.line({middle + along * rung - across, middle + along * rung + across});
        }
        return canvas;
    };
    frame().stroke(kTimber.ink, 4.4);
    frame().stroke(kTimber.light, 2.4);
}

void paintLadders(const Scene& scene) {
    const Area ways = ~scene.cellsOf("%X#i");
    const Area ladders = scene.cellsOf("H");
    for (Cell cell : ladders.cells()) {
        const bool upright = ways.has(cell + kNorth) + ways.has(cell + kSouth) >=
                             ways.has(cell + kEast) + ways.has(cell + kWest);
        paintLadder(scene.canvas, cell, upright ? kSouth : kEast);
    }
}

}  // namespace

void paintHeights(const Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Tones& rock = scene.theme.cliff;
    const Area high = highGround(scene);
    const Area cliffs = scene.cellsOf("%H");
    const Region foot = (high | cliffs | scene.cellsOf("/")).outline({-1, -1, -1, 20, 2.5});
    paintCastShadow(canvas, foot, 7);
    paintBank(canvas, foot, rock);
    canvas.region(cliffs.outline({0, 0, 2, 10, 2})).fill(mix(rock.shade, rock.ink, 0.5));
    paintRockFace(canvas, cliffs, rock);

    // Against a cliff or a slope the ground runs right to the edge of its cell, hiding the bank.
    const Area skirt = cliffs | scene.cellsOf("/");
    Region lid = high.outline({0, 3, 10, 20, 2.5});
    for (Polygon& loop : lid) {
        const Polygon old = loop;
        for (size_t i = 0; i < loop.size(); ++i) {
            constexpr int kBlend = 4;
            for (int k = -kBlend; k <= kBlend; ++k) {
                const Point below = old[(i + old.size() + k) % old.size()] + Point{0, 16};
                if (skirt.has(cellAt(below))) loop[i].y += 10.0 / (2 * kBlend + 1);
            }
        }
    }
    paintPlateau(scene, high, lid);
    paintSlopes(scene, high);
    paintLadders(scene);
}

}  // namespace bake
