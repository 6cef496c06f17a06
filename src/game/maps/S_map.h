#pragma once

#include "game/maps/MapOverview.h"

/// The minimap: frame 1 shown, frame 2 hidden. Dragging on it moves the camera.
class S_map : public MapOverview {
public:
    S_map();

    /// Draws it afresh for the stage in play.
    void createMap();

private:
    void beginDrag();
    void drag();
    void endDrag();

    bool dragging_ = false;
};
