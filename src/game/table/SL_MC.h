#pragma once

#include "game/Common.h"

/// The window of the eight save slots.
class SL_MC : public Clip {
public:
    enum Mode { Save = 1, Load };

    explicit SL_MC(Mode mode);
};
