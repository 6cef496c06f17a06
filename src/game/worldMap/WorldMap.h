#pragma once

#include "game/Common.h"

/// The party's march over the island to the coming stage, inside a story scene's background. It
/// hands the script back at each stop of the route, and for good when it has faded out.
class WorldMap : public Clip {
public:
    WorldMap();

    /// Leaves a stop.
    void walkOn() { route_->play(); }

private:
    enum Phase { Waiting, Walking, Resting, Zooming, Fading };

    void f();
    void setOut();
    void tick();
    void dropFootprint();
    void fade();
    void centreOnMarker(double scale);

    Ref<Clip> MC;      ///< The map.
    Ref<Clip> route_;  ///< Moves the marker; its labelled frames are the stops.
    Ref<Timer> ticker_;
    Phase phase_ = Waiting;
    int t_ = 0;  ///< Frames spent in all phases but the walk.
    int ticks_ = 0;
    Point lastPrint_;
};
