#pragma once

#include "game/Common.h"

/// The last talk, the credits and the way back to the title.
class Ending : public Clip {
public:
    Ending();
};
