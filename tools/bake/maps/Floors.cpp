/*
 * Paints the ground and what lies flat on it, in layers of small marks. `paintFloor` lays a base
 * coat and hands the area to the painter for that `Floor`; the functions that take a scene pick
 * cells by map symbol and colours from the theme. Dice vary the single marks, while noise gathers
 * them into patches. Order matters within a painter: joints, shadows and dark edges go down first
 * and are partly covered by what follows.
 */
#include "bake/maps/Floors.h"

namespace bake::maps {

namespace {

void paintTuft(Canvas& canvas, Point root, double height, Rgb colour) {
    for (double lean : {-1.0, 0.0, 1.0}) {
        const Point base = root + Point{lean * 1.5, 0};
        // Each blade is a thin loop from the left of its foot to the tip and back, which the fill
        // closes. The `lean * lean` term shortens the outer two: at height 5 the middle tip rises
        // 5 pixels, the others 3.7.
        canvas.line({base - Point{0.9, 0}})
            .curve(base + Point{-0.6, -height / 2},
                   base + Point{lean * 1.7 + 0.5, lean * lean * 1.3 - height})
            .curve(base + Point{0.6, -height / 3}, base + Point{0.9, 0});
    }
    canvas.fill(colour);
}

/// Drifts of lighter and darker brush dabs.
void paintMottle(Canvas& canvas, const Area& area, const Tones& tones) {
    area.scatter(4, 1, [&](Point at, Dice& dice) {
        // Stretching y before the noise lookup squashes the patches, so they come out wider than
        // high.
        const Point squashed{at.x, at.y * 1.5};
        const double level =
            noise(squashed, 110, 1) * 0.7 + noise(squashed, 30, 2) * 0.3 + dice.between(-.05, .05);
        // Middling levels are left bare so that the base coat shows between the drifts: 0.35
        // paints shade, 0.5 nothing, 0.6 light.
        if (level > 0.41 && level < 0.58) return;
        const double size = dice.between(5, 10);
        canvas.oval(at, size, size * 0.45).fill(level < 0.5 ? tones.shade : tones.light, 0.55);
    });
}

void paintTurf(Canvas& canvas, const Area& area, const Tones& tones) {
    paintMottle(canvas, area, tones);
    area.scatter(2, 3, [&](Point at, Dice& dice) {
        if (!dice.chance(noise(at, 70, 4) * 0.42)) return;
        const Rgb dark = mix(tones.shade, tones.ink, dice.between(0.15, 0.6));
        const Rgb colour = dice.chance(0.3) ? mix(tones.light, 0xffffc0, 0.35) : dark;
        paintTuft(canvas, at, dice.between(4, 6.5), colour);
    });
}

void paintCrack(Canvas& canvas, Point from, Dice& dice, const Tones& tones) {
    const Point bend = from + Point{dice.between(3, 6), dice.between(-4, 4)};
    const Point fork = bend + Point{dice.between(2, 6), dice.between(-4, 4)};
    // This line waits in the path for the side branch, and one stroke draws both, so the ink does
    // not double where they meet. The crack ends 10 to 17 pixels right of `from`.
    canvas.line({from, bend, fork, fork + Point{5, dice.between(-4, 1)}});
    canvas.line({fork, fork + Point{dice.between(-1, 3), 4}}).stroke(tones.ink, 0.7, 0.55);
}

void paintBedrock(Canvas& canvas, Point at, Dice& dice, const Tones& tones) {
    const double size = dice.between(4, 8);
    Polygon slab;
    for (Point corner : Polygon{{-1, -.2}, {-.4, -.65}, {.6, -.6}, {1, .1}, {.5, .6}, {-.6, .55}}) {
        slab.push_back(at + (corner + dice.jitter(0.2, 0.12)) * size);
    }
    canvas.polygon(slab, {0.4, 1.3}).fill(tones.ink, 0.45);
    canvas.polygon(slab).fill(mix(tones.base, tones.light, dice.between(0.5, 1)));
}

void paintEarth(Canvas& canvas, const Area& area, const Tones& tones) {
    paintMottle(canvas, area, tones);
    area.scatter(2, 5, [&](Point at, Dice& dice) {
        // Bedrock breaks out in patches: noise of 0.6 gives a chance of 0.15, and at 0.525 it
        // falls to nothing.
        if (dice.chance(noise(at, 64, 6) * 2 - 1.05)) {
            paintBedrock(canvas, at, dice, tones);
        } else if (dice.chance(0.04)) {
            paintCrack(canvas, at, dice, tones);
        }
    });
}

/// A stone or a board, with a joint round it and a lit upper edge.
void paintSlab(Canvas& canvas, const Box& box, double cornerRadius, Rgb palest, Rgb darkest) {
    Dice dice(box.centre(), 7);
    const Rgb colour = mix(darkest, palest, dice.between(0.15, 0.8));
    // The half pixel lost on each side leaves a joint one pixel wide between neighbours, through
    // which the coat of `paintJoints` shows. The pale face goes down first, and the colour then
    // covers all but its left and upper edges.
    const Box face = box.inset(0.5);
    canvas.box(face, cornerRadius).fill(mix(colour, kWhite, 0.13));
    canvas.box({face.x + 0.8, face.y + 1, face.width - 0.8, face.height - 1}, cornerRadius)
        .fill(colour);
}

void paintJoints(Canvas& canvas, const Area& area, const Tones& tones) {
    canvas.region(area.outline({})).fill(mix(tones.shade, tones.ink, 0.55));
}

void paintFlagstones(Canvas& canvas, const Area& area, const Tones& tones) {
    paintJoints(canvas, area, tones);
    for (Cell cell : area.cells()) {
        Dice dice(cell, 8);
        const Box box = boxOf(cell);
        // About three cells in four get two courses of 16 pixels, the rest one of 32; each course
        // is then one stone or two. Stones end at the cell's border, so every cell can be laid by
        // itself.
        const double height = dice.chance(0.75) ? kTile / 2 : kTile;
        for (double y = box.y; y < box.bottom(); y += height) {
            const double split = dice.chance(0.75) ? dice.between(11, 21) : kTile;
            paintSlab(canvas, {box.x, y, split, height}, 2.5, tones.light, tones.shade);
            if (split < kTile)
                paintSlab(canvas, {box.x + split, y, kTile - split, height}, 2.5, tones.light,
                          tones.shade);
        }
        if (dice.chance(0.1)) paintCrack(canvas, box.centre() + Point{-9, -5}, dice, tones);
    }
}

void paintTiles(Canvas& canvas, const Area& area, const Tones& tones) {
    paintJoints(canvas, area, tones);
    for (Cell cell : area.cells()) {
        Dice dice(cell, 9);
        const Box box = boxOf(cell);
        const Point middle = box.centre();
        if ((cell.row + cell.col) % 2) {
            paintSlab(canvas, box, 1.5, tones.light, tones.base);
        } else {
            paintSlab(canvas, box, 1.5, tones.base, tones.shade);
            canvas.polygon({{0, -9}, {9, 0}, {0, 9}, {-9, 0}}, middle)
                .stroke(tones.light, 1.1, 0.7);
            canvas.polygon({{0, -3}, {3, 0}, {0, 3}, {-3, 0}}, middle).fill(tones.light, 0.7);
        }
        if (dice.chance(0.08)) paintCrack(canvas, middle + Point{-14, 6}, dice, tones);
    }
}

void paintPlanks(Canvas& canvas, const Area& area, const Tones& tones) {
    constexpr int kBoards = 3;
    constexpr double kWidth = kTile / kBoards;
    paintJoints(canvas, area, tones);
    for (Cell cell : area.cells()) {
        for (int board = 0; board < kBoards; ++board) {
            // Boards are three cells long, and staggered.
            const int start = cell.col - (cell.col + board * 2 + cell.row) % 3;
            // Cells along one board share its `start`: on row 0, board 1, columns 4, 5 and 6 all
            // get 4. A cell leaves the board to a western neighbour in the area. Boards are
            // painted whole, so they can reach two cells past the area.
            if (start != cell.col && cell.col > 0 && area.has(cell + kWest)) continue;
            const Box box{start * kTile, boxOf(cell).y + board * kWidth, 3 * kTile, kWidth};
            Dice dice(box.centre(), 10);
            paintSlab(canvas, box, 0, tones.light, tones.shade);
            const Point grain = box.centre() + dice.jitter(26, 2.5);
            canvas.line({grain - Point{14, 0}}).curve(grain + Point{0, 1.5}, grain + Point{16, 0});
            canvas.stroke(tones.ink, 0.6, 0.3);
            canvas.oval({box.x + 3.5, box.centre().y}, 0.7, 0.7).fill(tones.ink, 0.7);
        }
    }
}

void paintGrit(Canvas& canvas, const Area& area, const Tones& tones) {
    area.scatter(3, 20, [&](Point at, Dice& dice) {
        if (dice.chance(0.4)) {
            const double radiusY = dice.between(1.6, 2.6);
            canvas.oval(at, dice.between(3, 7), radiusY).fill(tones.light, 0.5);
        } else if (dice.chance(0.12)) {
            canvas.oval(at + Point{0.4, 0.7}, 2, 1.3).fill(tones.ink, 0.7);
            canvas.oval(at, 1.7, 1.1).fill(tones.light);
        }
    });
}

void paintCobbles(Canvas& canvas, const Area& area, const Tones& tones) {
    area.scatter(3, 21, [&](Point at, Dice& dice) {
        if (!dice.chance(noise(at, 50, 22) + 0.05)) return;
        const Box stone{at.x - 4, at.y - 3, dice.between(7, 10), 6};
        canvas.box(stone.moved({0.3, 1}), 2.6).fill(tones.ink, 0.4);
        canvas.box(stone, 2.6).fill(mix(tones.shade, tones.light, dice.between(0.4, 1)));
    });
}

void paintTrack(const Scene& scene, const Area& area) {
    Canvas& canvas = scene.canvas;
    const Theme& theme = scene.theme;
    const Region track = area.outline({1, 1, 1, 64, 3.5});
    canvas.region(track).stroke(theme.paving.shade, 6, 0.35);
    canvas.region(track).fill(theme.paving.shade);
    canvas.region(track).within([&] {
        // The lighter coat sits 1 pixel right and 2 down, which leaves a strip of shade along the
        // upper and left edges and makes the track look sunken.
        canvas.region(track, {1, 2}).fill(theme.paving.base);
        (theme.road == Road::Cobbles ? paintCobbles : paintGrit)(canvas, area, theme.paving);
    });
    for (const Polygon& verge : track) {
        for (Point at : verge) {
            if (!Dice(at, 23).chance(0.25)) continue;
            canvas.oval(at, 3, 1.7).fill(theme.ground.base);
            if (theme.floor == Floor::Turf)
                paintTuft(canvas, at + Point{0, 1}, 4, theme.ground.base);
        }
    }
}

void paintCarpet(Canvas& canvas, const Area& area, const Tones& tones) {
    // The three outlines draw in by 2, 4.5 and 7.5 pixels, for the hem, its stitching and the
    // inner field. The widest goes first, or it would cover the others.
    const Region hem = area.outline({2, 2, 2});
    canvas.region(hem, {1, 1.5}).fill(kShadow, 0.25);
    canvas.region(hem).shape(tones.shade, tones.ink);
    canvas.region(area.outline({4.5, 4.5, 4.5})).dash(kGold.base, 1.4, 0.9, {3, 2});
    canvas.region(area.outline({7.5, 7.5, 7.5})).shape(tones.base, kGold.base, 0.8);
    for (Cell cell : area.cells()) {
        const Point middle = boxOf(cell).centre();
        canvas.polygon({{0, -6}, {6, 0}, {0, 6}, {-6, 0}}, middle).stroke(tones.light, 1.1);
        canvas.oval(middle, 1.5, 1.5).fill(kGold.base, 0.7);
    }
}

}  // namespace

void paintFloor(Canvas& canvas, const Area& area, Floor floor, const Tones& tones) {
    const Area covered = area.grown();
    // The base coat must come first: the turf and earth painters leave gaps through which it
    // shows, and a `Floor` without a case below would get this coat alone.
    canvas.region(covered.outline({})).fill(tones.base);
    switch (floor) {
        case Floor::Turf: return paintTurf(canvas, covered, tones);
        case Floor::Earth: return paintEarth(canvas, covered, tones);
        case Floor::Flagstones: return paintFlagstones(canvas, covered, tones);
        case Floor::Tiles: return paintTiles(canvas, covered, tones);
        case Floor::Planks: return paintPlanks(canvas, covered, tones);
    }
}

void paintDapple(const Scene& scene) {
    scene.everywhere().scatter(1, 11, [&](Point at, Dice&) {
        const double level = noise(at, 210, 12) - 0.5;
        const Rgb colour = level > 0 ? scene.theme.warmth : scene.theme.chill;
        // Strength grows with the distance from 0.5, up to 0.17 for noise of 0 or 1, so warm and
        // cool patches meet where both have faded out.
        scene.canvas.haze(at, 1.7 * kTile, colour, std::abs(level) * 0.34);
    });
}

void paintGrowth(const Scene& scene) {
    if (!scene.theme.growth) return;
    Canvas& canvas = scene.canvas;
    const Tones& tones = *scene.theme.growth;
    const auto thickness = [](Point at) { return noise(at, 120, 24) + noise(at, 36, 25) / 3; };
    // Overlapping blots make a ragged edge that owes nothing to the grid, so it is not taken for
    // a terrain.
    const auto blots = [&](double from, Point shift, Rgb colour) {
        scene.cellsOf(".o").scatter(4, 26, [&](Point at, Dice& dice) {
            // Blots shrink towards the edge of a patch: with `from` at 0.78, a thickness of 0.85
            // gives a radius of at most 4.9, and below about 0.8 nothing is painted.
            const double radius = std::min((thickness(at) - from) * 70, dice.between(7, 10));
            if (radius > 1.5) canvas.oval(at + shift, radius, radius * 0.72).fill(colour);
        });
    };
    const Rgb ground = scene.theme.ground.base;
    // All three passes scatter with the same arguments, so their blots stack up. The last has a
    // higher threshold and shifts up and left, which leaves a darker rim at the lower right.
    blots(0.78, {0.5, 1.4}, mix(tones.ink, ground, 0.5));
    blots(0.78, {}, mix(tones.shade, ground, 0.35));
    blots(0.86, {-1, -1}, mix(tones.base, ground, 0.2));
    scene.cellsOf(".").scatter(3, 27, [&](Point at, Dice& dice) {
        if (dice.chance((thickness(at) - 0.8) * 2))
            canvas.oval(at, 1.3, 0.9).fill(tones.light, 0.8);
    });
}

void paintRoads(const Scene& scene) {
    const Area road = scene.cellsOf(",");
    if (scene.theme.road == Road::Carpet) {
        // A rug runs on under the furniture that stands on it.
        const Area furniture = scene.cellsOf("o") & road.grown().grown().shrunk().shrunk();
        // `furniture` holds the `o` cells in gaps of the road, since growing twice and then
        // shrinking twice closes such gaps; those further off stay out of the rug.
        paintCarpet(scene.canvas, road | furniture, scene.theme.paving);
    } else {
        paintTrack(scene, road | (scene.cellsOf("=/") & road.grown()));
    }
}

void paintUndergrowth(const Scene& scene) {
    const Region woods = scene.cellsOf("T").outline({3, -1, -2, 20, 4});
    scene.canvas.region(woods).fill(scene.theme.undergrowth, 0.7);
    // With a carpet, the rug itself runs under `o` cells, and the darkening below would fall on
    // the same ground.
    if (scene.theme.road == Road::Carpet) return;
    const Region trodden = scene.cellsOf("o").outline({5, -1, -2, 14, 3});
    scene.canvas.region(trodden).fill(mix(scene.theme.paving.ink, scene.theme.ground.ink, 0.3),
                                      0.45);
}

}  // namespace bake::maps
