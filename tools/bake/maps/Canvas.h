#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "bake/maps/Geometry.h"

namespace bake::maps {

/// 0xRRGGBB.
using Rgb = uint32_t;

constexpr Rgb kWhite = 0xffffff;
constexpr Rgb kShadow = 0x141c3a;

Rgb mix(Rgb from, Rgb to, double share);

/// Cairo in the painter's words. Shapes add to the path, which `fill` or `stroke` uses up:
/// `canvas.oval(at, 4, 2).fill(colour)`. Leaves the context as it found it.
class Canvas {
public:
    explicit Canvas(cairo_t* cr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Canvas& polygon(const Polygon& points, Point shift = {});
    Canvas& region(const Region& loops, Point shift = {});
    Canvas& line(const Polygon& points);
    /// Continues the path, bending towards `control`.
    Canvas& curve(Point control, Point to);
    Canvas& close();
    Canvas& oval(Point centre, double radiusX, double radiusY);
    Canvas& box(const Box& box, double cornerRadius = 0);

    void fill(Rgb colour, double alpha = 1);
    /// Fills with a colour that thins out from `alpha` at `from` to nothing at `to`.
    void fade(Rgb colour, double alpha, Point from, Point to);
    void stroke(Rgb colour, double width, double alpha = 1);
    void dash(Rgb colour, double width, double alpha, const std::vector<double>& pattern);
    /// Fills, then outlines.
    void shape(Rgb colour, Rgb ink, double width = 0.9);

    /// Shows what `draw` paints only within the path.
    void within(const std::function<void()>& draw);
    /// A round wash that thins out towards its rim.
    void haze(Point centre, double radius, Rgb colour, double strength);
    /// A haze that adds light.
    void glow(Point centre, double radius, Rgb colour, double strength);

    /// Device pixels to a map pixel.
    double density() const;
    /// Copies an image of that density, on whole device pixels so that it stays sharp.
    void image(cairo_surface_t* image, Point topLeft);

private:
    void setColour(Rgb colour, double alpha);
    void fillWith(cairo_pattern_t* owned);

    cairo_t* cr;
};

}  // namespace bake::maps
