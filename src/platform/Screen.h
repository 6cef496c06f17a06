#pragma once

#include <optional>

#include "platform/Geometry.h"

/// What the hosts with a real screen, and so a real clock and pointer, have in common.
namespace platform {

/// Turns a host's wall clock into frames.
class FramePacer {
public:
    /// How many frames are due: a few at most on a slow machine, and one after a pause.
    int framesDue(double nowMilliseconds);

private:
    std::optional<double> nextFrame_;
};

/// The pointer on a surface that shows the view letterboxed.
class SurfacePointer {
public:
    /// Outside the view it counts as on its edge, so that a drag always sees its release.
    void move(Point at, Point surfaceSize);
    /// A press on the black bars is no press, and neither is its release a release.
    void press();
    void release();

private:
    bool inView_ = false;
    bool pressed_ = false;
};

}  // namespace platform
