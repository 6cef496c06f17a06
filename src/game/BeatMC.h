#pragma once

#include "game/Common.h"

/// A duel with its counter-attack, a heal or a resupply. Removes itself when it is over.
class BeatMC : public Clip {
public:
    BeatMC(Rw& striker, Rw& struck);
};
