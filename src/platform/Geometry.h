#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    Rect overlap(const Rect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }

    bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it sends the two axes and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales, then turns clockwise, then moves.
    static Transform place(Point at, double scaleX = 1, double scaleY = 1, double degrees = 0) {
        if (degrees == 0) return {{scaleX, 0}, {0, scaleY}, at};
        const double angle = degrees * std::numbers::pi / 180;
        const Point along{std::cos(angle), std::sin(angle)};
        return {along * scaleX, Point{-along.y, along.x} * scaleY, at};
    }

    Point direction(Point p) const { return xAxis * p.x + yAxis * p.y; }
    Point operator()(Point p) const { return direction(p) + origin; }

    /// The box around the mapped rectangle.
    Rect operator()(const Rect& r) const {
        if (r.empty()) return {};
        const Point middle = (*this)(r.centre());
        const double width = std::abs(xAxis.x * r.width) + std::abs(yAxis.x * r.height);
        const double height = std::abs(xAxis.y * r.width) + std::abs(yAxis.y * r.height);
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// The point that maps to `p`; not a number when the map is flat.
    Point inverse(Point p) const {
        const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return {NAN, NAN};
        const Point d = p - origin;
        return {(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area};
    }

    /// The larger of its two magnifications.
    double scale() const {
        return std::max(std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y));
    }
};

/// What the player sees, in view pixels. Hosts scale it to their window.
inline constexpr Rect kView{0, 0, 800, 500};

/// Maps view pixels to those of a surface that shows the whole view as large as it can, centred.
inline Transform letterbox(double width, double height) {
    const double scale = std::min(width / kView.width, height / kView.height);
    return Transform::place({std::round((width - kView.width * scale) / 2),
                             std::round((height - kView.height * scale) / 2)},
                            scale, scale);
}

}  // namespace platform
