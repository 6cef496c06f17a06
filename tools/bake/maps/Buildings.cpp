/*
 * Splits an area of building cells into rectangular plots and paints a building on each.
 * buildingPlots repeatedly takes the largest rectangle that is left. paintBuilding then stamps a
 * ready-made house on a square plot if the theme has any, and otherwise builds the picture from
 * one or two storeys, each a front with a roof over it. Later strokes cover earlier ones, so the
 * order of painting matters throughout: shadow, wall, roof, then ridge and chimney.
 */
#include "bake/maps/Buildings.h"

#include <algorithm>
#include <limits>

namespace bake::maps {

namespace {

constexpr Tones kPlinth{0xc8c4cc, 0xa09eb0, 0x74728c, 0x444260};

double areaOf(const Box& box) { return box.width * box.height; }

// Grows the plot down from its top left corner one row at a time, keeping the best size so far.
// Rows 4, 4 and 2 cells wide give plots of 4, 8 and 6 cells, so the 4 by 2 one wins.
Box largestPlotFrom(const Area& buildings, Cell corner) {
    auto built = [&](Cell step) {
        // The onMap test is what ends the growth at the map's edge, since `has` lets border cells
        // continue beyond it.
        return buildings.onMap(corner + step) && buildings.has(corner + step);
    };
    Box best;
    int widest = std::numeric_limits<int>::max();
    for (int row = 0; built({row, 0}); ++row) {
        int width = 0;
        while (width < widest && built({row, width})) ++width;
        // A deeper plot can be no wider than its narrowest row.
        widest = width;
        const Box plot{boxOf(corner).x, boxOf(corner).y, width * kTile, (row + 1) * kTile};
        if (areaOf(plot) > areaOf(best)) best = plot;
    }
    return best;
}

void paintFront(const Scene& scene, const Box& wall) {
    Canvas& canvas = scene.canvas;
    const Tones& plaster = scene.theme.plaster;
    // Walls lower than 34 pixels shrink their shadow, plinth, door and windows in proportion.
    const double scale = std::min(1.0, wall.height / 34);
    canvas.box(wall).shape(plaster.base, plaster.ink);
    // An odd number, so that one bay is in the middle for the door. A wall 88 wide gets 3 bays.
    const int bays = 1 + 2 * static_cast<int>(std::lround(wall.width / 72));
    const double bayWidth = wall.width / bays;
    for (int bay = 0; bay <= bays; ++bay) {
        // Spread over the width less one post, so the last post ends flush with the wall's right
        // side.
        const double x = wall.x + bay * (wall.width - 3) / bays;
        canvas.box({x, wall.y, 3, wall.height}).shape(plaster.shade, plaster.ink, 0.6);
    }
    canvas.box({wall.x, wall.y, wall.width, 8 * scale}).fill(kShadow, 0.25);
    const Box plinth{wall.x - 1, wall.bottom() - 5 * scale, wall.width + 2, 5 * scale};
    canvas.box(plinth).shape(kPlinth.base, kPlinth.ink);
    canvas.line({{plinth.x, plinth.centre().y}, {plinth.right(), plinth.centre().y}})
        .dash(kPlinth.ink, plinth.height, 0.7, {0.7, 8});
    for (int bay = 0; bay < bays; ++bay) {
        const Point foot{wall.x + (bay + 0.5) * bayWidth, wall.bottom() + 2};
        scene.props.stamp(bay == bays / 2 ? "house_door" : "house_window", foot, scale);
    }
}

void paintTentFront(Canvas& canvas, const Box& wall, const Tones& cloth, const Tones& trim) {
    canvas.box(wall).shape(cloth.base, cloth.ink);
    for (double x = wall.x; x < wall.right() - 16; x += 23) {
        const Polygon fold{{15, 0}, {18, wall.height}, {11, wall.height}};
        canvas.polygon(fold, {x, wall.y}).fill(cloth.shade, 0.25);
    }
    canvas.box({wall.x, wall.y, wall.width, 8}).fill(kShadow, 0.25);
    canvas.box({wall.x, wall.bottom() - 4, wall.width, 4}).shape(trim.base, trim.ink);
    // At most a quarter of the wall, so on a narrow tent the opening and its flaps still fit: a
    // wall 40 wide gives 10, and flaps reaching 14 from the middle.
    const double half = std::min(16.0, wall.width / 4);
    canvas.polygon({{0, -wall.height}, {half, 0}, {-half, 0}}, wall.foot()).fill(trim.ink);
    for (double side : {-half, half}) {
        const Polygon flap{{0, -wall.height}, {side * 1.4, -8}, {side, 0}, {side * 0.6, -9}};
        canvas.polygon(flap, wall.foot()).shape(trim.base, kGold.base);
    }
}

// Lays down the roof's outline as a path and leaves its use to the caller, which clips to it or
// strokes it. `hip` is how far the ridge is drawn in at each end.
Canvas& roofShape(Canvas& canvas, const Box& roof, double hip) {
    const double waist = roof.y + roof.height * 0.7;
    return canvas.line({{roof.x + hip, roof.y}, {roof.right() - hip, roof.y}})
        .curve({roof.right() - hip * 0.7, waist}, {roof.right(), roof.bottom() - 5})
        .curve({roof.right(), roof.bottom()}, {roof.right() - 6, roof.bottom()})
        .curve(roof.foot(), {roof.x + 6, roof.bottom()})
        .curve({roof.x, roof.bottom()}, {roof.x, roof.bottom() - 5})
        .curve({roof.x + hip * 0.7, waist}, {roof.x + hip, roof.y})
        .close();
}

void paintRoofTiles(Canvas& canvas, const Box& roof, const Tones& tones) {
    int course = 0;
    // From the eaves upwards: tiles are 10 tall but courses 6 apart, so each course laps over the
    // one below.
    for (double y = roof.bottom() - 4; y > roof.y - 6; y -= 6) {
        // Every other course starts 4 pixels, half a tile, further left, so the joints alternate.
        for (double x = roof.x - ++course % 2 * 4; x < roof.right(); x += 8) {
            // Drawn from the tile's position, so the same roof gets the same wear each time.
            const double wear = Dice(Point{x, y}, 70).between(0, 0.35);
            canvas.box({x, y - 6, 8, 10}, 3.8)
                .shape(mix(tones.base, tones.light, wear), tones.shade);
        }
    }
}

void paintStripes(Canvas& canvas, const Box& roof, double hip, const Tones& tones) {
    // An odd number, so both outer stripes keep the base tone. A roof 124 wide gets 11, of which 5
    // are light.
    const int stripes = 1 + 2 * static_cast<int>(roof.width / 24);
    auto top = [&](int seam) {
        // Seams are closer at the ridge than at the hem, so the stripes fan out downwards.
        return Point{roof.x + hip + seam * (roof.width - 2 * hip) / stripes, roof.y};
    };
    auto hem = [&](int seam) { return Point{roof.x + seam * roof.width / stripes, roof.bottom()}; };
    canvas.box(roof).fill(tones.base);
    for (int seam = 1; seam < stripes; seam += 2) {
        canvas.polygon({top(seam), top(seam + 1), hem(seam + 1), hem(seam)})
            .shape(tones.light, tones.shade);
    }
    canvas.box({roof.x, roof.bottom() - 5, roof.width, 5}).shape(tones.shade, kGold.base);
}

void paintRidge(Canvas& canvas, Point left, Point right, const Tones& tones) {
    // The calls up to the final `shape` build one closed outline: along the top with both ends
    // turned up, then back underneath.
    canvas.line({left + Point{-4, -5}}).curve(left + Point{-2, 0}, left + Point{5, 0});
    canvas.curve(left + Point{6, 0}, right - Point{5, 0})
        .curve(right + Point{2, 0}, right + Point{4, -5});
    canvas.curve(right + Point{5, 4}, right + Point{-3, 4})
        .curve(right + Point{-4, 4}, left + Point{3, 4});
    canvas.curve(left + Point{-5, 4}, left + Point{-4, -5}).shape(0xf4dcb0, tones.ink, 1);
}

void paintGable(const Scene& scene, Point foot, const Tones& tones) {
    Canvas& canvas = scene.canvas;
    const Point peak = foot - Point{0, 27};
    canvas.polygon({foot - Point{17, 0}, peak + Point{0, 6}, foot + Point{17, 0}})
        .shape(scene.theme.plaster.base, tones.ink);
    // The same slope is drawn mirrored to each side, light on the left and dark on the right.
    for (double side : {-1, 1}) {
        canvas.line({peak}).curve(foot + Point{side * 8, -10}, foot + Point{side * 24, -3});
        canvas.curve(foot + Point{side * 22, 2}, foot + Point{side * 16, 1});
        canvas.curve(foot + Point{side * 6, -5}, peak + Point{0, 11}).close();
        canvas.shape(side < 0 ? tones.light : tones.shade, tones.ink, 1);
    }
    canvas.oval(foot - Point{0, 6}, 3.6, 3.6).shape(0xffd868, kTimber.ink, 1.2);
}

void paintRoof(const Scene& scene, const Box& roof, const Tones& tones) {
    Canvas& canvas = scene.canvas;
    const bool tiled = scene.theme.roofing == Roofing::Tiles;
    // Taking at most a fifth of the width from each end leaves a ridge of at least three fifths.
    const double hip = std::min(roof.width * 0.2, roof.height * 0.32);
    // Tiles, stripes and shading run past the roof's edges and rely on this clipping.
    roofShape(canvas, roof, hip).within([&] {
        if (tiled) {
            paintRoofTiles(canvas, roof, tones);
        } else {
            paintStripes(canvas, roof, hip, tones);
        }
        const Polygon westHip{{0, 0}, {hip * 1.6, 0}, {hip, roof.height}, {0, roof.height}};
        const Polygon eastHip{{0, 0}, {-hip * 1.6, 0}, {-hip, roof.height}, {0, roof.height}};
        canvas.polygon(westHip, {roof.x, roof.y}).fill(0xfff0c8, 0.25);
        canvas.polygon(eastHip, {roof.right(), roof.y}).fill(tones.ink, 0.3);
        canvas.box(roof).fade(tones.ink, 0.3, {0, roof.y}, {0, roof.centre().y});
    });
    // The outline is laid down again and stroked last, so the covering does not hide its inner
    // half.
    roofShape(canvas, roof, hip).stroke(tones.ink, 1.4);
    paintRidge(canvas, {roof.x + hip, roof.y - 1}, {roof.right() - hip, roof.y - 1}, tones);
    if (!tiled || roof.height < kTile) return;
    scene.props.stamp("chimney", {roof.right() - hip - 11, roof.y + 21});
    if (roof.height > 1.5 * kTile && roof.width > 2.5 * kTile)
        paintGable(scene, roof.foot(), tones);
}

void paintStorey(const Scene& scene, const Box& plot, const Tones& roof) {
    // Under half of the plot's height, and 38 pixels at most: a plot 60 tall gets a wall of 27.
    const double wallHeight = std::min(plot.height * 0.45, 38.0);
    const Box wall{plot.x + 4, plot.bottom() - wallHeight - 2, plot.width - 8, wallHeight};
    if (scene.theme.roofing == Roofing::Canvas) {
        paintTentFront(scene.canvas, wall, scene.theme.plaster, roof);
    } else {
        paintFront(scene, wall);
    }
    // Painted after the wall and reaching 2 pixels below its top, so no gap shows between them.
    paintRoof(scene, {plot.x - 2, plot.y, plot.width + 4, wall.y + 2 - plot.y}, roof);
}

}  // namespace

// Plots come out largest first, not from far to near, and do not overlap. Equal sizes go to the
// corner met first, row by row from the top. An empty area gives no plots.
std::vector<Box> buildingPlots(Area buildings) {
    std::vector<Box> plots;
    while (!buildings.empty()) {
        Box best;
        for (Cell corner : buildings.cells()) {
            const Box plot = largestPlotFrom(buildings, corner);
            if (areaOf(plot) > areaOf(best)) best = plot;
        }
        plots.push_back(best);
        // Cells are tested by their centres, which keeps neighbours that share just an edge with
        // the plot. Each round removes at least one cell, so the loop ends.
        buildings = buildings.where(
            [&](Cell cell) { return buildings.has(cell) && !best.contains(boxOf(cell).centre()); });
    }
    return plots;
}

void paintBuilding(const Scene& scene, const Box& plot, size_t number) {
    const Theme& theme = scene.theme;
    if (plot.width == plot.height && !theme.houses.empty()) {
        const std::string& house = theme.houses[number % theme.houses.size()];
        // House pictures are taken as 3 tiles wide, so a plot of 2 tiles stamps one at two thirds.
        return scene.props.stamp(house, plot.foot(), plot.width / (3 * kTile));
    }
    // Successive numbers cycle through the roofs; the theme must have at least one.
    const Tones& roof = theme.roofs[number % theme.roofs.size()];
    // Shows 5 pixels to the right of the plot and 2 below it, once the building covers the rest.
    const Box shadow{plot.x + 8, plot.y + plot.height * 0.3, plot.width - 3, plot.height * 0.7 + 2};
    scene.canvas.box(shadow, 9).fill(kShadow, 0.28);
    if (std::min(plot.width, plot.height) < 4 * kTile) return paintStorey(scene, plot, roof);
    // A great hall carries a tower.
    const double wing = plot.width * 0.24;
    paintStorey(scene, {plot.x, plot.y + 24, plot.width, plot.height - 24}, roof);
    // Painted second, to stand on the hall. It ends 66 pixels above the plot's lower edge, while
    // the hall's roof comes down to 38 or less, so the tower's foot rests on that roof. On a plot
    // 100 wide the tower takes the middle 52.
    paintStorey(scene, {plot.x + wing, plot.y - 4, plot.width - 2 * wing, plot.height - 62}, roof);
}

}  // namespace bake::maps
