#pragma once

#include "platform/Node.h"

namespace platform {

/// Fills and lines drawn by code, beneath the node's children. Only fills can be hit.
class Shape : public Node {
public:
    void fill(const Rect& area, Color color, double alpha = 1);
    /// Never thinner than one pixel of the screen.
    void line(Point from, Point to, double width, Color color, double alpha = 1);
    void outline(const Rect& area, double width, Color color, double alpha = 1);
    /// Forgets the fills and lines; children stay.
    void erase() { strokes_.clear(); }
    bool blank() const { return strokes_.empty(); }

    void paint(Painter& painter) const override;

private:
    struct Stroke {
        Point from;
        Point to;
        std::optional<double> lineWidth;  ///< None: a fill between the two corners.
        Color color;
        double alpha;

        Rect box() const;
    };

    Rect ownBounds() const override;
    bool ownShapeHas(Point local) const override;

    std::vector<Stroke> strokes_;
};

}  // namespace platform
