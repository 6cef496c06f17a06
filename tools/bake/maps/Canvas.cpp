/*
 * Turns shapes and colours into cairo calls on one borrowed context. Shape methods extend the
 * context's current path and return the canvas for chaining; the filling and stroking methods then
 * set a source and use up that path, so a path left unpainted joins the next one. Gradients get
 * their stops from `addStop` and end in `fillWith`, which also releases them.
 */
#include "bake/maps/Canvas.h"

#include <numbers>

namespace bake::maps {

namespace {

using std::numbers::pi;

double channel(Rgb colour, int shift) { return (colour >> shift & 255) / 255.0; }

void addStop(cairo_pattern_t* gradient, double offset, Rgb colour, double alpha) {
    cairo_pattern_add_color_stop_rgba(gradient, offset, channel(colour, 16), channel(colour, 8),
                                      channel(colour, 0), alpha);
}

}  // namespace

// Blends each channel by itself and rounds it: halfway from black to white is 127.5, which gives
// 0x808080. `share` has to stay within 0 to 1, since a level below 0 or above 255 would spill into
// other bits.
Rgb mix(Rgb from, Rgb to, double share) {
    Rgb mixed = 0;
    for (int shift : {16, 8, 0}) {
        const double level = std::lerp(channel(from, shift), channel(to, shift), share);
        mixed |= static_cast<Rgb>(std::lround(level * 255)) << shift;
    }
    return mixed;
}

Canvas::Canvas(cairo_t* cr) : cr(cr) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() { cairo_restore(cr); }

Canvas& Canvas::polygon(const Polygon& points, Point shift) {
    cairo_new_sub_path(cr);
    for (Point point : points) cairo_line_to(cr, point.x + shift.x, point.y + shift.y);
    return close();
}

Canvas& Canvas::region(const Region& loops, Point shift) {
    for (const Polygon& loop : loops) polygon(loop, shift);
    return *this;
}

Canvas& Canvas::line(const Polygon& points) {
    cairo_new_sub_path(cr);
    for (Point point : points) cairo_line_to(cr, point.x, point.y);
    return *this;
}

Canvas& Canvas::curve(Point control, Point to) {
    Point from;
    cairo_get_current_point(cr, &from.x, &from.y);
    // The single control point becomes the two of a cubic curve, each two thirds of the way to it
    // from one end. From (0, 0) by (3, 6) to (6, 0) these are (2, 4) and (4, 4).
    const Point first = (from + control * 2) * (1.0 / 3);
    const Point second = (to + control * 2) * (1.0 / 3);
    cairo_curve_to(cr, first.x, first.y, second.x, second.y, to.x, to.y);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::oval(Point centre, double radiusX, double radiusY) {
    // The scale shapes only the path: undoing it before painting keeps a later stroke even in
    // width. Neither radius may be zero, as cairo treats a scale of zero as an error and stops
    // drawing.
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, radiusX, radiusY);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    return close();
}

Canvas& Canvas::box(const Box& box, double cornerRadius) {
    if (cornerRadius == 0) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        return *this;
    }
    // The corners of `core` are the centres of the four arcs, and cairo joins them with the
    // straight sides. The radius must not exceed half the shorter side, or `core` turns inside
    // out.
    const Box core = box.inset(cornerRadius);
    cairo_new_sub_path(cr);
    cairo_arc(cr, core.right(), core.y, cornerRadius, -pi / 2, 0);
    cairo_arc(cr, core.right(), core.bottom(), cornerRadius, 0, pi / 2);
    cairo_arc(cr, core.x, core.bottom(), cornerRadius, pi / 2, pi);
    cairo_arc(cr, core.x, core.y, cornerRadius, pi, pi * 1.5);
    return close();
}

void Canvas::fill(Rgb colour, double alpha) {
    setColour(colour, alpha);
    cairo_fill(cr);
}

void Canvas::fade(Rgb colour, double alpha, Point from, Point to) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    addStop(gradient, 0, colour, alpha);
    addStop(gradient, 1, colour, 0);
    fillWith(gradient);
}

void Canvas::stroke(Rgb colour, double width, double alpha) {
    setColour(colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Canvas::dash(Rgb colour, double width, double alpha, const std::vector<double>& pattern) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // An empty pattern switches dashing off, which leaves a solid line with square-cut ends.
    cairo_set_dash(cr, pattern.data(), static_cast<int>(pattern.size()), 0);
    stroke(colour, width, alpha);
    cairo_restore(cr);
}

void Canvas::shape(Rgb colour, Rgb ink, double width) {
    setColour(colour, 1);
    cairo_fill_preserve(cr);
    stroke(ink, width);
}

// A long path as a clip would be cut against each of thousands of dabs; a layer meets it once.
void Canvas::within(const std::function<void()>& draw) {
    double left, top, right, bottom;
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    // `draw` builds paths of its own in the same context, so the mask is copied and cleared first,
    // then put back to be filled with the finished layer. A path that `draw` left unpainted would
    // add to that mask.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    // Even coordinates fall on whole device pixels, which keeps the clip a plain rectangle.
    box({2 * std::floor(left / 2), 2 * std::floor(top / 2), 2 * std::ceil((right - left) / 2) + 2,
         2 * std::ceil((bottom - top) / 2) + 2});
    cairo_clip(cr);
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_append_path(cr, path);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void Canvas::haze(Point centre, double radius, Rgb colour, double strength) {
    cairo_pattern_t* gradient =
        cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    for (double offset : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // Squaring thins the wash quickly at first, then gently: halfway out a quarter of
        // `strength` is left, and at the rim none, so no edge shows.
        addStop(gradient, offset, colour, strength * (1 - offset) * (1 - offset));
    }
    oval(centre, radius, radius).fillWith(gradient);
}

void Canvas::glow(Point centre, double radius, Rgb colour, double strength) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    haze(centre, radius, colour, strength);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

double Canvas::density() const {
    Point unit{1, 0};
    cairo_user_to_device_distance(cr, &unit.x, &unit.y);
    return unit.length();
}

void Canvas::image(cairo_surface_t* image, Point topLeft) {
    // The corner is turned into device pixels while the map's matrix still holds; the identity
    // matrix then puts one image pixel on one device pixel.
    cairo_user_to_device(cr, &topLeft.x, &topLeft.y);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, image, std::round(topLeft.x), std::round(topLeft.y));
    cairo_paint(cr);
    cairo_restore(cr);
}

void Canvas::setColour(Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, channel(colour, 16), channel(colour, 8), channel(colour, 0), alpha);
}

void Canvas::fillWith(cairo_pattern_t* owned) {
    cairo_set_source(cr, owned);
    cairo_fill(cr);
    cairo_pattern_destroy(owned);
}

}  // namespace bake::maps
