/*
 * Fills areas of cells with rock, either blocks for a cliff face or pointed spires. Both kinds get
 * their feet from one packing routine, which also tells how tall a stone may stand before it hides
 * ground outside the area. The shapes draw on the dice they are handed, so adding or moving a roll
 * changes the stones that follow.
 */
#include "bake/maps/Rocks.h"

#include <algorithm>

namespace bake::maps {

namespace {

void paintBlock(Canvas& canvas, Point foot, double height, Dice& dice, const Tones& tones) {
    const double half = dice.between(7.5, 10.5);
    const double keel = dice.between(-1, 4);
    const Point top = foot + Point{dice.between(-1.5, 1.5), -height};
    const Point left = top + Point{1.5 - half, dice.between(-4, -1)};
    const Point right = top + Point{half - 1.5, dice.between(-4, -1)};
    const Point front = top + Point{keel, 1.5};
    const Point backLeft = left + Point{dice.between(2, 5), -4};
    const Point backRight = right + Point{dice.between(-5, -2), -4};
    const Point footLeft = foot + Point{-half, -3};
    const Point footRight = foot + Point{half, -3};
    const Point footFront = foot + Point{keel, 1};
    // The whole silhouette goes down in the shade tone first. The next two fills cover the left
    // face and the top, and what stays bare is the right face.
    canvas.polygon({footLeft, left, backLeft, backRight, right, footRight, footFront})
        .shape(tones.shade, tones.ink, 1.3);
    canvas.polygon({footLeft, left, front, footFront})
        .fill(mix(tones.base, tones.shade, dice.between(0, 0.35)));
    canvas.polygon({left, backLeft, backRight, right, front})
        .fill(mix(tones.light, tones.base, dice.between(0, 0.45)));
    if (!dice.chance(0.6)) return;
    const Point seam{0, height * dice.between(0.3, 0.6)};
    canvas.line({left + seam, front + seam}).stroke(tones.ink, 0.7, 0.45);
}

void paintSpire(Canvas& canvas, Point foot, double height, Dice& dice, const Tones& tones) {
    // Width follows height gently up to about 39, then steeply, so tall spires do not turn into
    // needles: 30 high adds 2.4 to each side, 74 high adds 24.8.
    const double half = dice.between(8, 11) + std::max(height * 0.08, (height - 34) * 0.62);
    const Point peak = foot + Point{dice.between(-3, 2), -height};
    const Point left = foot + Point{-half, -3};
    const Point right = foot + Point{half, -3};
    const Point shoulder = foot + Point{-half * 0.6, -height * dice.between(0.5, 0.75)};
    const Point farShoulder = foot + Point{half * 0.55, -height * dice.between(0.5, 0.8)};
    const Point knee = foot + Point{3, -height * 0.4};
    canvas.polygon({left, shoulder, peak, farShoulder, right, foot + Point{1, 1}})
        .shape(tones.shade, tones.ink, 1.3);
    canvas.polygon({left, shoulder, peak, knee, foot - Point{2, 0}}).fill(tones.base);
    canvas
        .polygon({shoulder, peak, (peak + knee) * 0.5, shoulder + Point{2.5, 3},
                  (shoulder + left) * 0.5})
        .fill(tones.light);
}

/// Calls `paint` with two staggered rows of feet for each cell, and the room above each foot
/// before it would hide a cell outside the area.
void pack(const Area& area, const std::function<void(Point, double, Dice&)>& paint) {
    area.scatter(2, 40, [&](Point at, Dice& dice) {
        const Cell cell = cellAt(at);
        const Box box = boxOf(cell);
        const bool front = at.y > box.centre().y;
        // The scattered point just picks a quarter of the cell. Front feet shift right and back
        // feet left, which staggers the rows by 3.
        const double x = box.x + (at.x > box.centre().x ? 24 : 8) + (front ? 1.5 : -1.5);
        // On the area's southern edge a front foot gets no lift, since 4 more than 31 would set it
        // in the cell below.
        const double lift = area.has(cell + kSouth) || !front ? dice.between(-4, 4) : 0;
        const Point foot = Point{x, box.y + (front ? 31 : 17) + lift} + dice.jitter(2.5, 1.5);
        // A foot 17 down its cell has 49 of room if the area goes on to the north, otherwise 20.
        paint(foot, foot.y - box.y + (area.has(cell + kNorth) ? kTile : 3), dice);
    });
}

}  // namespace

void paintRockFace(Canvas& canvas, const Area& area, const Tones& tones) {
    pack(area, [&](Point foot, double room, Dice& dice) {
        // The 7 leaves room for the back corners of the top, which rise 5 to 8 above the block's
        // nominal height.
        paintBlock(canvas, foot, std::min(dice.between(13, 25), room - 7), dice, tones);
    });
}

void paintSpires(Canvas& canvas, const Area& area, const Tones& tones, Rgb depths) {
    const Region foot = area.outline({12, 3, 3, 10, 2});
    paintCastShadow(canvas, foot, 7);
    canvas.region(foot).fill(mix(tones.shade, tones.ink, 0.5));
    const Area heart = area.shrunk();
    for (Cell cell : heart.cells()) canvas.haze(boxOf(cell).centre(), 1.5 * kTile, depths, 1);
    pack(area, [&](Point base, double room, Dice& dice) {
        // Feet land between 11.5 and 36.5 down their cell, so stepping back 6 finds the cell they
        // were packed for.
        const Cell cell = cellAt(base - Point{0, 6});
        // Spires in here ignore `room` and may reach 62.5 above their cell, hence the check to the
        // north. Most feet stay empty, so the depths show between the spires.
        if (heart.has(cell) && heart.has(cell + kNorth)) {
            if (dice.chance(0.3)) paintSpire(canvas, base, dice.between(42, 74), dice, tones);
            return;
        }
        // The noise changes slowly from place to place, so neighbouring spires swell and shrink
        // together.
        const double height = dice.between(12, 24) + noise(base, 50, 41) * 14;
        paintSpire(canvas, base, std::min(height, room), dice, tones);
    });
}

void paintCastShadow(Canvas& canvas, const Region& foot, double length) {
    // Two offset copies overlap near the foot, so the shadow is darker there and fainter at its
    // far end. It has to be painted before the rock that casts it.
    canvas.region(foot, {length, length}).fill(kShadow, 0.13);
    canvas.region(foot, {length / 2, length / 2}).fill(kShadow, 0.18);
}

}  // namespace bake::maps
