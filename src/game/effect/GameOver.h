#pragma once

#include "game/Common.h"

/// The defeat screen. Once it has played, a click lets the scene switch.
class GameOver : public Clip {
public:
    GameOver();
};
