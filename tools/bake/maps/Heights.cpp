#include "bake/maps/Heights.h"

#include <algorithm>
#include <numbers>

#include "bake/maps/Floors.h"
#include "bake/maps/Rocks.h"

namespace bake::maps {

namespace {

constexpr double kStepDepth = kTile / 4;
constexpr double kBankHeight = 10;
constexpr int kRounding = 30;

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
        paintFloor(canvas, high, scene.theme.highFloor.value_or(scene.theme.floor), tones);
        canvas.region(lid).stroke(tones.light, 4, 0.9);
    });
}

/// The way down a flight, to the nearest eighth of a turn: from high ground towards low.
Point downhill(const Area& flight, const Area& high, const Area& low) {
    Point sum;
    for (Cell cell : flight.cells()) {
        for (Cell side : kSides) {
            sum = sum + directionOf(side) * (2 * low.has(cell + side) - high.has(cell + side));
        }
    }
    if (sum.length() == 0) return directionOf(kSouth);
    constexpr double kEighth = std::numbers::pi / 4;
    const double angle = std::round(std::atan2(sum.y, sum.x) / kEighth) * kEighth;
    return {std::cos(angle), std::sin(angle)};
}

/// Steps lie on lines ruled across the whole map, so that those of neighbouring flights meet.
void paintFlight(Canvas& canvas, const Area& flight, Point down, const Tones& tones) {
    const Point origin = boxOf(flight.cells().front()).centre();
    const Point across{down.y, -down.x};
    const double phase = std::remainder(origin.x * down.x + origin.y * down.y, kStepDepth);
    const double reach = (boxOf(flight.cells().back()).centre() - origin).length() + 3 * kTile;
    const int steps = static_cast<int>(reach / kStepDepth);
    canvas.region(flight.outline({-12, -12, -12, 8, 0})).within([&] {
        for (int step = -steps; step <= steps; ++step) {
            const Point middle = origin + down * (step * kStepDepth - phase);
            auto rule = [&](double offset) -> Canvas& {
                const Point at = middle + down * offset;
                return canvas.line({at - across * reach, at + across * reach});
            };
            Dice dice(middle, 44);
            rule(0).stroke(mix(tones.base, tones.light, dice.between(0, 0.5)), kStepDepth + 1);
            rule(0).dash(tones.shade, kStepDepth, 0.7, {0.7, dice.between(16, 27)});
            rule(-2.8).stroke(tones.shade, 2.8);
            rule(-3.8).stroke(tones.ink, 0.7, 0.6);
            rule(2.8).stroke(tones.light, 1.2);
        }
    });
}

void paintSlopes(const Scene& scene, const Area& high) {
    const Area low = ~(high | scene.cellsOf("/%HX#i"));
    Area slopes = scene.cellsOf("/");
    while (!slopes.empty()) {
        const Cell first = slopes.cells().front();
        const Area flight =
            slopes.where([&](Cell cell) { return cell == first; }).floodedThrough(slopes);
        paintFlight(scene.canvas, flight, downhill(flight, high, low), scene.theme.steps);
        slopes = slopes & ~flight;
    }
}

/// The top of the high ground. It stops short of its southern edge to show the bank, but for where
/// a cliff or a slope of `skirt` lies below and does that work.
Region lidOf(const Area& high, const Area& skirt) {
    constexpr int kBlend = 4;  // Points to each side over which the change is eased.
    const Region raised = high.outline({0, 3, kBankHeight, kRounding, 2.5});
    Region lid;
    for (const Polygon& loop : raised) {
        Polygon& lowered = lid.emplace_back(loop);
        for (size_t i = 0; i < loop.size(); ++i) {
            if (!skirt.has(cellAt(loop[i] + Point{0, kTile / 2}))) continue;
            for (int k = -kBlend; k <= kBlend; ++k) {
                lowered[(i + loop.size() + k) % loop.size()].y += kBankHeight / (2 * kBlend + 1);
            }
        }
    }
    return lid;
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
    const Area skirt = cliffs | scene.cellsOf("/");
    const Region foot = (high | skirt).outline({-1, -1, -1, kRounding, 2.5});
    paintCastShadow(canvas, foot, 10);
    paintBank(canvas, foot, rock);
    canvas.region(foot).within([&] { paintSlopes(scene, high); });
    canvas.region(foot).stroke(rock.ink, 1.1);
    canvas.region(cliffs.outline({0, 0, 2, 10, 2})).fill(mix(rock.shade, rock.ink, 0.5));
    paintRockFace(canvas, cliffs, rock);
    paintPlateau(scene, high, lidOf(high, skirt));
    paintLadders(scene);
}

}  // namespace bake::maps
