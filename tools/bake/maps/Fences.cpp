#include "bake/maps/Fences.h"

#include <algorithm>

namespace bake::maps {

namespace {

/// The steps to the neighbours that a cell joins: across a corner only if there is no way round.
std::vector<Cell> linksOf(const Area& fences, Cell cell) {
    auto fenced = [&](Cell step) { return fences.onMap(cell + step) && fences.has(cell + step); };
    std::vector<Cell> links;
    for (Cell side : {kEast, kWest}) {
        if (fenced(side)) links.push_back(side);
    }
    for (Cell end : {kNorth, kSouth}) {
        // Rows that lie side by side stay rows, rather than turning into a lattice.
        auto doubled = [&](Cell side) { return fenced(side) && fenced(side + end); };
        if (fenced(end) && !(doubled(kEast) && doubled(kWest))) links.push_back(end);
        for (Cell side : {kEast, kWest}) {
            if (fenced(end + side) && !fenced(end) && !fenced(side)) links.push_back(end + side);
        }
    }
    if (links.empty()) return {kEast, kWest};
    // A loose end runs on to the far side, so that the fence fills its cell.
    if (links.size() == 1) links.push_back({-links[0].row, -links[0].col});
    return links;
}

void paintStake(Canvas& canvas, Point foot, double half, double height, const Tones& wood) {
    const double neck = half * 1.6 - height;
    canvas.polygon({{-half, 0}, {-half, neck}, {0, -height}, {half, neck}, {half, 0}, {0, 1}}, foot)
        .shape(wood.base, wood.ink, 1.1);
    canvas
        .polygon({{half * 0.3, 0.5}, {half * 0.3, neck}, {half - 0.4, neck}, {half - 0.4, 0}}, foot)
        .fill(wood.shade);
    canvas.polygon({{0.5 - half, neck}, {0, 0.8 - height}, {half * 0.4, neck + 1}}, foot)
        .fill(wood.light);
}

}  // namespace

void paintFence(const Scene& scene, const Area& fences, Cell cell) {
    Canvas& canvas = scene.canvas;
    const Tones& wood = scene.theme.fenceWood;
    const bool palisade = scene.theme.fence == Fence::Palisade;
    const Point post = boxOf(cell).centre() + Point{0, 9};
    const std::vector<double> spacing = palisade ? std::vector{6.4, 12.8} : std::vector{10.7};
    Polygon stakes{post};
    for (Cell link : linksOf(fences, cell)) {
        const Point along = directionOf(link);
        const Point end = post + along * (kTile / 2);
        canvas.line({post + Point{3, 1.5}, end + Point{3, 1.5}}).dash(kShadow, 6, 0.22, {});
        for (Point up : {Point{0, -4}, Point{0, -10}}) {
            canvas.line({post + up, end + up}).dash(wood.ink, 3.6, 1, {});
            canvas.line({post + up, end + up}).dash(wood.shade, 2, 1, {});
        }
        // Seen end on, a straight row of stakes would be a mere line.
        const Point sway{link.col == 0 ? 2.6 * link.row : 0, 0};
        for (double distance : spacing)
            stakes.push_back(post + along * distance + sway * (distance < 8 ? -1 : 1));
    }
    std::stable_sort(stakes.begin(), stakes.end(), [](Point a, Point b) { return a.y < b.y; });
    for (Point foot : stakes) {
        Dice dice(foot, 75);
        if (palisade) {
            const double height = dice.between(17, 23);
            paintStake(canvas, foot + dice.jitter(0.8, 1), 3.1, height, wood);
        } else {
            paintStake(canvas, foot, 2.8, dice.between(16.5, 18), wood);
        }
    }
}

}  // namespace bake::maps
