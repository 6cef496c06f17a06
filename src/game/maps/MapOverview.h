#pragma once

#include "game/Common.h"

/// The battle's map shrunk into a square box, with a square for each unit and a frame around what
/// is in view. Its clip has the holder `obj` at the box's corner.
class MapOverview : public Clip {
public:
    /// Redraws the units' squares.
    void showMan();
    void followCamera();

    Ref<Shape> kuang;  ///< The view frame.

protected:
    using Clip::Clip;

    /// Fills `obj`, in map pixels, and scales it to fit.
    void fill(double boxSide);

private:
    Ref<Shape> js;  ///< The units' squares.
};
