#pragma once

#include "game/Common.h"
#include "game/maps/Terrain.h"

/// Hosts one weapon's animation, and removes itself at its end.
class Attack_MC : public Clip {
public:
    static inline Direction fx = Direction::Up;  ///< Where a beam points.

    /// Lets go of the units of the last fight.
    static void forget();
};
