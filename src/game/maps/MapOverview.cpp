/*
 * Puts the picture, the squares and the frame into one holder, all in map pixels, so that a single
 * scale shrinks them together. `fill` must run first, since it makes the shapes that the other two
 * methods use. After that the squares and the frame can be refreshed separately.
 */
#include "game/maps/MapOverview.h"

#include "game/Main.h"
#include "game/maps/MapMC.h"
#include "game/rws/Rw.h"

void MapOverview::fill(double boxSide) {
    constexpr double kFrameWidth = 20;
    constexpr Color kFrameColor = 0x990000;

    const auto picture = make<MapMC>(Main::plot());
    js = make<Shape>();
    kuang = make<Shape>();
    kuang->outline(platform::kView, kFrameWidth, kFrameColor);
    Node& obj = child("obj");
    obj.removeChildren();
    obj.add(picture);
    obj.add(js);
    obj.add(kuang);

    const Rect whole = picture->bounds();
    // The longer side decides: 800 by 600 in a box of 400 gives 0.5. A map smaller than the box is
    // not enlarged.
    const double scale = std::min(1.0, boxSide / std::max(whole.width, whole.height));
    obj.window = whole;
    obj.scaleX = obj.scaleY = scale;
    obj.moveTo(Point{boxSide / 2, boxSide / 2} - whole.centre() * scale);
    followCamera();
    showMan();
}

void MapOverview::showMan() {
    constexpr std::array<Color, 5> kSideColors{0, 0x0066CC, 0xFF0000, 0xFFCC00, 0xFF33FF};
    constexpr double kHairline = 0.2;

    js->erase();
    for (const SideCode side : kSides) {
        for (const auto& unit : Main::side(side)) {
            if (!Main::isOnField(*unit)) continue;
            const Rect square = Rect{unit->x, unit->y, Main::wh, Main::wh}.grown(Main::wh / 2);
            js->fill(square, kSideColors[side]);
            js->outline(square, kHairline, colors::kWhite);
        }
    }
}

// The map moves against the camera, so its position negated is the view's corner on the map.
void MapOverview::followCamera() { kuang->moveTo(Main::MC->position() * -1); }
