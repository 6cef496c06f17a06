#pragma once

#include "game/Common.h"

/// The minimap: frame 1 shown, frame 2 hidden.
class S_map : public Clip {
public:
    S_map();

    /// Draws it afresh for the stage in play.
    void createMap();
    /// Redraws the units' squares.
    void showMan();
};
