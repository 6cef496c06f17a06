#pragma once

#include "game/maps/MapOverview.h"

/// The minimap: frame 1 shown, frame 2 hidden. Dragging on it moves the camera.
class S_map : public MapOverview {
public:
    S_map();

    bool shown() const { return frame() == 1; }
    void toggle() { show(shown() ? 2 : 1); }
    /// Draws it afresh for the stage in play.
    void createMap();

private:
    bool pointerOnMap() const { return shown() && child("obj").pointerOnShape(); }
    void beginDrag();
    void drag();
    void endDrag();

    bool dragging_ = false;
};
