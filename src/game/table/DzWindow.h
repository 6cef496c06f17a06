#pragma once

#include "game/Common.h"

/// The forecast that every ordinary attack passes through.
class DzWindow : public Clip {
public:
    DzWindow(Rw& attacker, Rw& defender);
};
