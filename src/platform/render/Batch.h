#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace platform {

/// Gathers textured quads and draws each run that shares a texture with one call.
class Batch {
public:
    struct Ink {
        Tint tint;
        double alpha = 1;
        bool additive = false;
    };

    /// Needs a current OpenGL ES 2 context.
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;

    bool usable() const { return program_ != 0; }
    /// Clears a surface of that many pixels.
    void begin(int width, int height);
    /// Confines what follows to a rectangle of the surface.
    void confine(const Rect& area);
    void add(unsigned texture, const Rect& uv, const Transform& toSurface, const Rect& area,
             const Ink& ink);
    void flush();
    /// Since `begin`.
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> times;  ///< Colour factors, then alpha.
        std::array<std::uint8_t, 4> plus;   ///< Colour offsets, then 0 for light or 255 for paint.
    };

    unsigned program_ = 0;
    unsigned buffer_ = 0;
    unsigned texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    int drawCalls_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
