#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace platform {

struct PictureData;
struct TextLayout;
struct TextStyle;

/// What a node draws with, in its own coordinates.
class Painter {
public:
    /// Stretches the picture's box over `area`.
    virtual void picture(const PictureData& picture, const Rect& area) = 0;
    virtual void fill(const Rect& area, Color color, double alpha) = 0;
    virtual void line(Point from, Point to, double width, Color color, double alpha) = 0;
    virtual void text(const TextLayout& layout, const TextStyle& style, Color color) = 0;

protected:
    ~Painter() = default;
};

}  // namespace platform
