/*
 * Paints the wall cells, lamp cells among them, in the manner the theme asks for. Built walls
 * share one routine that lays a shadow, then the south faces, then the top, and it takes the
 * drawing of a face as a function for bricks, logs or books. Crags, cave rock, thickets and the
 * abyss go their own ways. Ornaments are hung after the walls, on faces left free by lamps and
 * marks. A second entry point covers the tops of built walls with the same face drawing and does
 * nothing for other kinds.
 */
#include "bake/maps/Walls.h"

#include <numbers>

#include "bake/maps/Rocks.h"

namespace bake::maps {

namespace {

// The face boxes and the outline of the wall's top both use this, so that the two meet without a
// gap.
constexpr double kFaceHeight = 22;

/// The cells of a wall whose south side is in view.
Area facesOf(const Area& walls) {
    return walls.where([&](Cell cell) { return walls.has(cell) && !walls.has(cell + kSouth); });
}

/// Sinks the heart of a thick wall into the dark.
void paintGloom(Canvas& canvas, const Area& walls, Rgb colour, double strength) {
    const Area core = walls.shrunk();
    // Four fills of growing inset lie over one another, so the dark comes on in steps. At strength
    // 0.3 the middle, under all four, is covered by 1 - 0.7^4, about 0.76. A wall too thin to have
    // a core gets none.
    for (double inset : {-12, -4, 4, 12}) {
        canvas.region(core.outline({inset, inset, inset, 30, 4})).fill(colour, strength);
    }
}

void paintBricks(Canvas& canvas, const Box& face, const Tones& tones) {
    constexpr double kLength = kTile / 2;
    const double height = face.height / 3;
    for (int course = 0; course < 3; ++course) {
        // The middle course starts half a brick to the left, so its end bricks stick out past the
        // face; callers clip them to the wall.
        for (double x = face.x - course % 2 * kLength / 2; x < face.right(); x += kLength) {
            const Box brick = Box{x, face.y + course * height, kLength, height}.inset(0.5);
            // Wear depends on the brick's centre, so a brick shared by two faces side by side
            // comes out the same from both.
            const double wear = Dice(brick.centre(), 50).roll();
            canvas.box(brick, 1.4).fill(mix(tones.light, tones.base, wear * 0.6));
            canvas.box({brick.x + 0.8, brick.y + 1.2, brick.width - 0.8, brick.height - 1.2}, 1.4)
                .fill(mix(tones.base, tones.shade, wear * 0.7));
        }
    }
}

void paintLogs(Canvas& canvas, const Box& face, const Tones& tones) {
    const double height = face.height / 3;
    for (int course = 0; course < 3; ++course) {
        const double y = face.y + course * height;
        // Each log is laid from dark to light. Its last 0.8 pixels are left open, so that what
        // lies beneath shows as a seam.
        canvas.box({face.x, y, face.width, height - 0.8}).fill(tones.shade);
        canvas.box({face.x, y, face.width, height - 2.6}).fill(tones.base);
        canvas.box({face.x, y + 1, face.width, 1.4}).fill(tones.light);
    }
    if (cellAt(face.centre()).col % 4 == 0) {
        canvas.box({face.x + 0.5, face.y, 5, face.height}).shape(tones.shade, tones.ink);
    }
}

void paintBooks(Canvas& canvas, const Box& face, const Tones& tones) {
    const std::vector<Rgb> bindings{0xb04844, 0x447c90, 0x5c8c58, 0xd0a450, 0x7c5490, 0xd8c4a0};
    Dice dice(face.centre(), 51);
    const double height = face.height / 2;
    // These are the tops of the two boards. On a face 22 high they lie 9.5 and 20 below its top,
    // so the tallest book on the lower one, at 8.5, just reaches the underside of the upper board,
    // which is 2 thick.
    for (double shelf : {face.y + height - 1.5, face.bottom() - 2}) {
        for (double x = face.x + 2; x < face.right() - 4;) {
            const double width = dice.between(2.8, 4.4);
            const double tall = dice.between(6, 8.5);
            if (dice.chance(0.9)) {
                canvas.box({x, shelf - tall, width - 0.5, tall})
                    .fill(mix(dice.pick(bindings), tones.shade, 0.25));
                canvas.box({x, shelf - tall + 1.5, width - 0.5, 0.8}).fill(kGold.light, 0.5);
            }
            x += width;
        }
        canvas.box({face.x, shelf, face.width, 2}).fill(tones.light);
    }
    // The uprights straddle the face's sides, 1.5 pixels into each neighbour; books start 2 pixels
    // in to stay clear of them.
    canvas.box({face.x - 1.5, face.y, 3, face.height}).fill(tones.base);
    canvas.box({face.right() - 1.5, face.y, 3, face.height}).fill(tones.base);
}

using FacePainter = void (*)(Canvas&, const Box&, const Tones&);

/// The top of a built wall: a dark core edged with coping.
void paintCoping(Canvas& canvas, const Area& walls, const Tones& tones) {
    const Region top = walls.outline({0, 0, kFaceHeight});
    canvas.region(top).within([&] {
        canvas.region(top).fill(tones.shade);
        walls.scatter(2, 52, [&](Point at, Dice& dice) {
            if (dice.chance(0.3))
                canvas.box({at.x - 6, at.y - 3, 12, 6}, 1.5).fill(tones.base, 0.22);
        });
        canvas.region(top).stroke(tones.ink, 20, 0.35);
        // Clipped to the top, a stroke shows just its inner half: this band is 6.5 pixels of
        // stone, with a joint every 16 pixels and a lit edge of 2. The joints must follow the
        // band, or it would cover them.
        canvas.region(top).stroke(tones.base, 13);
        canvas.region(top).dash(tones.ink, 13, 0.45, {0.8, 15.2});
        canvas.region(top).stroke(tones.light, 4);
    });
    canvas.region(top).stroke(tones.ink, 1);
}

void paintBuiltWalls(const Scene& scene, const Area& walls, FacePainter paintFace) {
    Canvas& canvas = scene.canvas;
    const Tones& tones = scene.theme.wallFace;
    const Region foot = walls.outline({});
    const Area faces = facesOf(walls);
    paintCastShadow(canvas, foot, 7);
    // Darkens the floor along the wall. The half of each stroke that falls inside is covered by
    // the fill that follows.
    for (double reach : {5, 18}) canvas.region(foot).stroke(kShadow, reach, 0.08);
    canvas.region(foot).fill(tones.ink);
    canvas.region(foot).within([&] {
        auto faceOf = [](Cell cell) {
            return Box{boxOf(cell).x, boxOf(cell).bottom() - kFaceHeight, kTile, kFaceHeight};
        };
        for (Cell cell : faces.cells()) paintFace(canvas, faceOf(cell), tones);
        // A second pass, because the uprights between books reach into the next face and would
        // otherwise paint over shading already laid there.
        for (Cell cell : faces.cells()) {
            const Box face = faceOf(cell);
            canvas.box(face).fade(tones.ink, 0.55, {0, face.y}, {0, face.y + 7});
        }
    });
    canvas.region(foot).stroke(tones.ink, 1.2);
    paintCoping(canvas, walls, scene.theme.wallTop);
}

void paintCaveWalls(const Scene& scene, const Area& walls) {
    Canvas& canvas = scene.canvas;
    const Tones& top = scene.theme.wallTop;
    const Tones& face = scene.theme.wallFace;
    const Region foot = walls.outline({2, 0, 2, 16, 2});
    paintCastShadow(canvas, foot, 9);
    for (double reach : {22, 50, 84}) canvas.region(foot).stroke(kShadow, reach, 0.07);
    canvas.region(foot).fill(face.ink);
    // Just the rim cells get these blocks, as the roof painted next covers the heart of the rock.
    paintRockFace(canvas, walls & ~walls.shrunk(), face);
    const Region roof = walls.outline({7, 10, 30, 16, 4});
    canvas.region(roof, {0, 4}).fill(face.ink, 0.4);
    canvas.region(roof).within([&] {
        canvas.region(roof).fill(top.shade);
        paintRockFace(canvas, walls, top);
        paintGloom(canvas, walls, top.ink, 0.3);
        canvas.region(roof).stroke(top.base, 11, 0.7);
        canvas.region(roof).stroke(top.light, 5);
        canvas.region(roof).stroke(face.light, 2.2);
    });
    canvas.region(roof).stroke(top.ink, 1);
}

void paintCrown(Canvas& canvas, Point at, double radius, Dice& dice, const Tones& tones) {
    const int lobes = static_cast<int>(5 + radius / 4);
    const double turn = dice.roll();
    auto cloud = [&](Point centre, double size) -> Canvas& {
        auto rim = [&](double lobe, double reach) {
            const double angle = (lobe + turn) * 2 * std::numbers::pi / lobes;
            return centre + Point{std::cos(angle), std::sin(angle) * 0.85} * reach;
        };
        // Each lobe is a curve from one notch at 0.88 of the size to the next, with its control
        // point at 1.1 or more. After the last lobe the angle has gone full circle, so the path
        // ends where it began. It is left unpainted: the caller must fill it before starting
        // another.
        canvas.line({rim(0, size * 0.88)});
        for (int lobe = 0; lobe < lobes; ++lobe) {
            canvas.curve(rim(lobe + 0.5, size * dice.between(1.1, 1.3)),
                         rim(lobe + 1, size * 0.88));
        }
        return canvas;
    };
    cloud(at, radius).shape(tones.shade, tones.ink, 1.1);
    cloud(at + Point{-0.1, -0.2} * radius, radius * 0.72).fill(tones.base);
    const Rgb lit = mix(tones.base, tones.light, dice.between(0.3, 0.9));
    cloud(at + Point{-0.28, -0.42} * radius, radius * 0.34).fill(lit);
    for (Point spot : Polygon{{0.25, -0.45}, {-0.45, 0.05}, {0.1, 0}}) {
        const Point stem = at + spot * radius + dice.jitter(2, 2);
        canvas.line({stem})
            .curve(stem + Point{1, -3.5}, stem + Point{5, -2.5})
            .curve(stem + Point{4, 1}, stem)
            .fill(lit);
    }
}

void paintTrunks(Canvas& canvas, Cell cell, const Tones& bark) {
    Dice dice(cell, 54);
    for (double offset : {-10, 0, 10}) {
        const Point root = boxOf(cell).foot() + Point{offset, -1} + dice.jitter(2, 1.5);
        canvas.line({root + Point{-6, 0}})
            .curve(root + Point{-2, -3}, root + Point{-3, -20})
            .curve(root + Point{0, -20}, root + Point{3, -20})
            .curve(root + Point{2, -3}, root + Point{6, 0})
            .close()
            .shape(mix(bark.base, bark.shade, dice.roll()), bark.ink);
        canvas.line({root + Point{-2.5, -2}, root + Point{-1, -12}}).stroke(bark.light, 1, 0.8);
    }
}

void paintThicket(const Scene& scene, const Area& walls) {
    Canvas& canvas = scene.canvas;
    const Tones& leaves = scene.theme.wallTop;
    const Region foot = walls.outline({3, 2, 3, 12, 2});
    const Area faces = facesOf(walls);
    const Area core = walls.shrunk();
    paintCastShadow(canvas, foot, 9);
    canvas.region(foot).fill(leaves.ink);
    // Trunks go down before the crowns, which then hide their upper ends.
    for (Cell cell : faces.cells()) paintTrunks(canvas, cell, scene.theme.wallFace);
    for (Cell cell : walls.cells()) {
        Dice dice(cell, 55);
        const Point middle = boxOf(cell).centre();
        Tones tones = leaves;
        tones.base = mix(leaves.base, 0x585098, noise(middle, 130, 56) * 0.8);
        if (core.has(cell)) {
            const double radius = dice.between(21, 28);
            paintCrown(canvas, middle + dice.jitter(9, 9), radius, dice, tones);
            continue;
        }
        // Along a face the lowest crown sits 10 pixels higher, to leave the trunks in view.
        const double lower = faces.has(cell) ? -3 : 7;
        for (Point offset : Polygon{{-6, -6}, {7, -5}, {0, lower}}) {
            const double radius = dice.between(11, 16);
            paintCrown(canvas, middle + offset + dice.jitter(3, 2), radius, dice, tones);
        }
    }
    paintGloom(canvas, walls, leaves.ink, 0.1);
    walls.scatter(1, 62, [&](Point at, Dice& dice) {
        // Noise up to 0.45 gives no chance at all, so the lights gather in patches; noise 0.65
        // gives 0.2.
        if (!dice.chance(noise(at, 100, 63) - 0.45)) return;
        canvas.glow(at, 12, scene.theme.lamplight, 0.5);
        canvas.oval(at, 1.2, 1.2).fill(0xf0ffc0);
    });
}

/// Nothing at all: the floor is a slab afloat among stars.
void paintAbyss(const Scene& scene, const Area& walls) {
    Canvas& canvas = scene.canvas;
    const Tones& sky = scene.theme.wallTop;
    // Lamp cells that touch the floor are taken out of the abyss, so that the lamp has ground
    // under it; one farther in stays sky.
    const Area abyss = walls & ~(scene.cellsOf("i") & (~walls).grown());
    const Region edge = abyss.outline({});
    canvas.region(edge).within([&] {
        canvas.region(edge).fill(sky.ink);
        abyss.scatter(1, 57, [&](Point at, Dice& dice) {
            const Rgb cloud = mix(sky.light, sky.base, noise(at, 120, 58));
            canvas.glow(at, dice.between(40, 70), cloud, noise(at, 80, 59) * 0.24);
        });
        abyss.scatter(3, 60, [&](Point at, Dice& dice) {
            const double size = dice.between(0.3, 1);
            if (dice.chance(0.35)) canvas.oval(at, size, size).fill(kWhite, size);
        });
        for (Cell cell : abyss.cells()) {
            // Where ground lies to the north, the side of the slab shows below it as a band of
            // bricks 15 high, darkening downward into the sky.
            if (abyss.has(cell + kNorth)) continue;
            const Box box = boxOf(cell);
            paintBricks(canvas, {box.x, box.y, kTile, 15}, scene.theme.wallFace);
            canvas.box({box.x, box.y, kTile, 15}).fade(sky.ink, 0.8, {0, box.y + 15}, {0, box.y});
        }
        canvas.region(edge).stroke(sky.light, 9, 0.25);
    });
    canvas.region(edge).stroke(sky.shade, 3.4);
    canvas.region(edge).stroke(mix(sky.light, kWhite, 0.6), 1.5);
}

// Null means that the wall has no face to repeat, and the caller must test for it. `paintWalls`
// pairs the same walls with the same painters itself, so a new built wall has to be added to both.
FacePainter facePainterOf(Wall wall) {
    switch (wall) {
        case Wall::Masonry: return paintBricks;
        case Wall::Timber: return paintLogs;
        case Wall::Shelves: return paintBooks;
        default: return nullptr;
    }
}

void hangOrnaments(const Scene& scene) {
    if (scene.theme.hangings.empty()) return;
    // Faces are found before the lamp cells are taken out; otherwise the wall north of a lamp
    // would count as having a face.
    const Area bare = facesOf(scene.cellsOf("#i")) & ~(scene.cellsOf("i") | scene.marked());
    for (Cell cell : bare.cells()) {
        Dice dice(cell, 61);
        // Odd columns are skipped, so no two ornaments hang side by side.
        if (cell.col % 2 || !dice.chance(0.42)) continue;
        scene.props.stamp(dice.pick(scene.theme.hangings), boxOf(cell).foot());
    }
}

}  // namespace

// Lamp cells count as wall, so a lamp leaves no hole in the outline. Ornaments go last, or the
// faces would cover them.
void paintWalls(const Scene& scene) {
    const Area walls = scene.cellsOf("#i");
    switch (scene.theme.wall) {
        case Wall::Crags:
            paintSpires(scene.canvas, walls, scene.theme.wallTop, scene.theme.wallTop.ink);
            break;
        case Wall::Thicket: paintThicket(scene, walls); break;
        case Wall::Rock: paintCaveWalls(scene, walls); break;
        case Wall::Masonry: paintBuiltWalls(scene, walls, paintBricks); break;
        case Wall::Timber: paintBuiltWalls(scene, walls, paintLogs); break;
        case Wall::Shelves: paintBuiltWalls(scene, walls, paintBooks); break;
        case Wall::Abyss: paintAbyss(scene, walls); break;
    }
    hangOrnaments(scene);
}

// Belongs after `paintWalls`, whose coping would otherwise cover it.
void paintMasonryOnTop(const Scene& scene) {
    const FacePainter paintFace = facePainterOf(scene.theme.wall);
    if (!paintFace) return;
    Canvas& canvas = scene.canvas;
    const Tones& tones = scene.theme.wallFace;
    const Area walls = scene.cellsOf("#i");
    const Region top = walls.outline({0, 0, kFaceHeight});
    canvas.region(top).within([&] {
        // Whole cells are passed here, not face boxes, so a course of bricks or logs is a third of
        // a cell high.
        for (Cell cell : walls.cells()) paintFace(canvas, boxOf(cell), tones);
        // In the shade of the wall's top, and dimmer where the wall is thick.
        canvas.region(top).fill(scene.theme.wallTop.shade, 0.55);
        paintGloom(canvas, walls, tones.ink, 0.1);
    });
}

}  // namespace bake::maps
