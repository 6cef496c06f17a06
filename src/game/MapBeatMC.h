#pragma once

#include "game/Common.h"

/// An area attack. Removes itself when it is over.
class MapBeatMC : public Clip {
public:
    MapBeatMC(Rw& striker, Units targets, std::optional<Cell> burstCentre = {});
};
