/*
 * Paints the water or lava, the ice and the bridges of a map, found by the characters of their
 * cells. For a liquid, one area gives both a bank outline and a slightly smaller pool outline; the
 * bank is drawn first and the liquid then goes within the pool. Pool, lava and ice share the same
 * layered depth shading and scatter small details over it. Bridge cells count as water too, so the
 * liquid runs on beneath the decks, which have to be painted after it.
 */
#include "bake/maps/Waters.h"

namespace bake::maps {

namespace {

constexpr Tones kIce{0xf4fcff, 0xc8ecf8, 0xa0d0ec, 0x5c8cbc};
constexpr Tones kRail{0xf28c58, 0xcf5638, 0xa83e30, 0x47191c};

// The bank height is added to the first inset alone: an inset of 6 and a height of 4 give 10, 6
// and 6.
Region shoreline(const Area& area, double inset, double bankHeight) {
    return area.outline({inset + bankHeight, inset, inset, 34, 3});
}

/// Shades from the shallows to the deep by distance from the shore.
void paintDepths(Canvas& canvas, const Area& area, Rgb shallow, Rgb deep) {
    canvas.region(area.grown().outline({})).fill(shallow);
    canvas.region(area.outline({14, 11, 11, 50, 5})).fill(deep, 0.2);
    // The deep colour builds up from thin layers, so no single edge stands out. Each ring starts
    // from an area shrunk once more and fills it twice, first a little beyond its edge and then a
    // little within. Where all five layers overlap, 0.8 * 0.75^4, or about a quarter, of the
    // shallow colour is left.
    Area deeper = area;
    for (int ring = 0; ring < 2; ++ring) {
        deeper = deeper.shrunk();
        canvas.region(deeper.outline({-7, -9, -9, 70, 7})).fill(deep, 0.25);
        canvas.region(deeper.outline({8, 7, 7, 70, 7})).fill(deep, 0.25);
    }
}

void paintRipple(Canvas& canvas, Point at, Dice& dice, const Tones& water) {
    const double width = dice.between(4, 7);
    canvas.line({at - Point{width, 0}})
        .curve(at + Point{-width / 2, 2.4}, at)
        .curve(at + Point{width / 2, 2.4}, at + Point{width, 0})
        .stroke(dice.chance(0.35) ? kWhite : water.light, 0.9, 0.65);
}

void paintPool(const Scene& scene, const Area& area, const Region& pool) {
    Canvas& canvas = scene.canvas;
    const Tones& water = scene.theme.water;
    const Area offshore = area.shrunk();
    paintDepths(canvas, area, water.base, water.shade);
    canvas.region(pool).stroke(water.light, 20, 0.3);
    canvas.region(pool).stroke(water.light, 10, 0.6);
    area.scatter(2, 30, [&](Point at, Dice& dice) {
        if (dice.chance(0.15)) paintRipple(canvas, at, dice, water);
    });
    // Lily pads keep to the rim, the cells that shrinking the area takes away, and grow in
    // patches: noise of 0.7 gives a chance of 0.3, and noise of 0.4 or less gives none.
    if (scene.theme.floor == Floor::Turf) {
        (area & ~offshore).scatter(1, 31, [&](Point at, Dice& dice) {
            if (dice.chance(noise(at, 90, 32) - 0.4))
                scene.props.stamp("lily_pads", at + Point{0, 8});
        });
    }
    canvas.region(shoreline(area, 6, 4)).dash(kWhite, 0.9, 0.6, {16, 5, 4, 7, 26, 9});
    canvas.region(pool).stroke(kWhite, 3.2, 0.85);
}

void paintCrust(Canvas& canvas, Point at, Dice& dice, const Tones& lava) {
    const double size = dice.between(5, 11);
    Polygon plate;
    for (Point corner : Polygon{{-1, 0}, {-.5, -.6}, {.5, -.65}, {1, -.1}, {.4, .6}, {-.5, .55}}) {
        plate.push_back(at + (corner + dice.jitter(0.25, 0.15)) * size);
    }
    // The glow is stroked before the plate is filled, so the plate covers its inner half and a
    // thin rim stays visible.
    canvas.polygon(plate).stroke(lava.light, 3, 0.6);
    canvas.polygon(plate).shape(mix(lava.ink, lava.shade, dice.between(0.1, 0.5)), lava.shade);
}

void paintLava(const Scene& scene, const Area& area, const Region& pool) {
    Canvas& canvas = scene.canvas;
    const Tones& lava = scene.theme.water;
    // The reverse of a pool: the mixed, shadier tone lies at the shore and the plain base tone in
    // the middle.
    paintDepths(canvas, area, mix(lava.base, lava.shade, 0.55), lava.base);
    area.scatter(1, 37, [&](Point at, Dice&) {
        // The crust below reads the same noise, so glow and crust trade places. Noise of 0.3 gives
        // a haze of 0.45 and a crust chance below zero; noise of 0.8 gives no haze and a crust
        // chance of 0.75.
        canvas.haze(at, 44, lava.light, std::max(0.0, 0.55 - noise(at, 60, 34)) * 1.8);
    });
    area.scatter(2, 33, [&](Point at, Dice& dice) {
        if (dice.chance(noise(at, 60, 34) * 2 - 0.85)) {
            paintCrust(canvas, at, dice, lava);
        } else if (dice.chance(0.4)) {
            canvas.line({at - Point{8, 0}}).curve(at + dice.jitter(3, 6), at + Point{8, 1});
            const double width = dice.between(1, 2.4);
            canvas.stroke(dice.chance(0.5) ? lava.light : lava.shade, width, 0.7);
        } else if (dice.chance(0.1)) {
            canvas.oval(at, 2.4, 1.9).shape(lava.light, lava.shade, 0.8);
        }
    });
    canvas.region(pool).stroke(lava.shade, 13, 0.45);
    canvas.region(pool).stroke(lava.shade, 6);
    canvas.region(pool).stroke(lava.light, 1.8);
}

/// Whether the bridge that holds `cell` meets land when followed along `step`.
bool landsAhead(const Area& bridges, const Area& water, Cell cell, Cell step) {
    while (bridges.onMap(cell) && bridges.has(cell)) cell = cell + step;
    // The walk has left the bridge or the map by now, so this judges what lies beyond the bridge's
    // end, however many cells away that is.
    return !water.has(cell) && !bridges.has(cell);
}

void paintDeck(Canvas& canvas, Cell cell, bool eastWest) {
    const Box box = boxOf(cell);
    Dice dice(cell, 35);
    for (int plank = 0; plank < 5; ++plank) {
        const double width = kTile / 5;
        const double offset = plank * width;
        // Planks lie across the way one walks: on an east-west bridge they follow one another
        // along x and span the cell's full height.
        canvas.box(eastWest ? Box{box.x + offset, box.y, width, kTile}
                            : Box{box.x, box.y + offset, kTile, width});
        canvas.shape(mix(kTimber.base, kTimber.light, dice.roll()), kTimber.shade, 0.8);
    }
}

void paintRail(Canvas& canvas, Cell cell, Cell side) {
    const Point middle = boxOf(cell).centre() + directionOf(side) * 15;
    const Point half = directionOf({side.col, side.row}) * (kTile / 2);
    const Polygon rail{middle - half, middle + half};
    // The wider dark stroke goes first and shows as an edge of 0.8 on both sides of the rail.
    canvas.line(rail).stroke(kRail.ink, 4.6);
    canvas.line(rail).stroke(kRail.base, 3);
    for (Point end : rail) {
        canvas.box({end.x - 2.4, end.y - 5, 4.8, 8}, 1.5).shape(kRail.shade, kRail.ink);
        canvas.oval(end - Point{0, 5}, 2.6, 2.2).shape(kGold.light, kGold.shade);
    }
}

}  // namespace

void paintWater(const Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Theme& theme = scene.theme;
    const Area open = scene.cellsOf("~=");
    // Water laps the foot of a cliff or a wall, with no beach between.
    const Area sheer = scene.cellsOf("%/#i") & open.grown() & ~scene.cellsOf(".,T").grown();
    const Area area = open | sheer;
    const Region bank = shoreline(area, 0, 0);
    const Region pool = shoreline(area, 0, 4.5);
    const bool molten = theme.liquid == Liquid::Lava;
    if (molten) {
        // The strokes overlap, so the tint is strongest close to the bank and fades outwards in
        // three steps.
        for (double reach : {44, 32, 20})
            canvas.region(bank).stroke(theme.water.shade, reach, 0.11);
    }
    // Widest first, so that each narrower stroke leaves a band of the last one showing. The fill
    // then hides the inner halves, and the pool leaves a strip of that fill visible as the bank's
    // face.
    canvas.region(bank).stroke(theme.shore.base, 11, 0.4);
    canvas.region(bank).stroke(theme.shore.base, 7);
    canvas.region(bank).stroke(theme.shore.light, 3);
    canvas.region(bank).fill(theme.shore.shade);
    canvas.region(pool).within([&] { (molten ? paintLava : paintPool)(scene, area, pool); });
    canvas.region(bank).stroke(theme.shore.ink, 0.9, 0.75);
}

void paintIce(const Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Area area = scene.cellsOf("*");
    const Region sheet = area.outline({0, 0, 1, 8, 2});
    // The same sheet, moved by 2, is drawn beneath and peeps out as the thickness of the ice.
    canvas.region(sheet, {0, 2}).shape(kIce.shade, kIce.ink);
    canvas.region(sheet).within([&] {
        paintDepths(canvas, area, kIce.base, kIce.shade);
        area.scatter(1, 36, [&](Point at, Dice& dice) {
            const Point streak = Point{1, -1} * dice.between(4, 9);
            canvas.line({at - streak, at + streak}).stroke(kIce.light, 2.4, 0.8);
            canvas.line({at + Point{5, 1}, at + Point{5, 1} + streak}).stroke(kIce.light, 0.9);
        });
        canvas.region(sheet).stroke(kIce.light, 4);
    });
}

void paintBridges(const Scene& scene) {
    const Area bridges = scene.cellsOf("=");
    const Area water = scene.cellsOf("~");
    auto runsEastWest = [&](Cell cell) {
        auto lands = [&](Cell step) { return landsAhead(bridges, water, cell, step); };
        // Counts the ends that reach land on each axis. Land to the east and west with water to
        // the north and south gives 2 > 0; a tie counts as north-south.
        return lands(kEast) + lands(kWest) > lands(kNorth) + lands(kSouth);
    };
    scene.canvas.region(bridges.outline({}), {3, 6}).fill(kShadow, 0.3);
    for (Cell cell : bridges.cells()) paintDeck(scene.canvas, cell, runsEastWest(cell));
    // Rails wait until the decks are finished, since their posts reach past the cell and a
    // neighbour's deck would cover them.
    for (Cell cell : bridges.cells()) {
        for (Cell side : kSides) {
            // The flanks of an east-west cell are the sides with a row step, those of a
            // north-south cell the others. A flank that adjoins another bridge cell stays open, so
            // wide bridges get no rail down the middle.
            const bool flank = runsEastWest(cell) == (side.row != 0);
            if (flank && !bridges.has(cell + side)) paintRail(scene.canvas, cell, side);
        }
    }
}

}  // namespace bake::maps
