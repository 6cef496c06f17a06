/*
 * Records fills and lines as strokes and replays them in the order they were added, so later ones
 * cover earlier ones. The same list yields the node's bounds and its hit area.
 */
#include "platform/Shape.h"

#include "platform/Painter.h"

namespace platform {

Rect Shape::Stroke::box() const {
    // A fill has no line width and keeps its exact corners; a line grows by half its width on
    // every side, past its ends too.
    return Rect::between(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                         std::max(from.y, to.y))
        .grown(lineWidth.value_or(0) / 2);
}

void Shape::fill(const Rect& area, Color color, double alpha) {
    strokes_.push_back({{area.x, area.y}, {area.right(), area.bottom()}, {}, color, alpha});
}

void Shape::line(Point from, Point to, double width, Color color, double alpha) {
    strokes_.push_back({from, to, width, color, alpha});
}

void Shape::outline(const Rect& area, double width, Color color, double alpha) {
    const double half = width / 2;
    // The rows run through the corners and the columns stop short of them, so a translucent
    // outline does not darken there. For a 10 by 10 area at the origin and width 2, rows span x −1
    // to 11 and columns y 1 to 9.
    for (const double row : {area.y, area.bottom()}) {
        line({area.x - half, row}, {area.right() + half, row}, width, color, alpha);
    }
    for (const double column : {area.x, area.right()}) {
        line({column, area.y + half}, {column, area.bottom() - half}, width, color, alpha);
    }
}

void Shape::paint(Painter& painter) const {
    for (const Stroke& stroke : strokes_) {
        if (stroke.alpha <= 0) continue;
        if (stroke.lineWidth) {
            painter.line(stroke.from, stroke.to, *stroke.lineWidth, stroke.color, stroke.alpha);
        } else {
            painter.fill(stroke.box(), stroke.color, stroke.alpha);
        }
    }
}

Rect Shape::ownBounds() const {
    Rect all;
    for (const Stroke& stroke : strokes_) all = all.united(stroke.box());
    return all;
}

bool Shape::ownShapeHas(Point local) const {
    return std::any_of(strokes_.begin(), strokes_.end(), [local](const Stroke& stroke) {
        // Alpha is not asked, so a fully transparent fill is not painted but can still be hit.
        return !stroke.lineWidth && stroke.box().contains(local);
    });
}

}  // namespace platform
