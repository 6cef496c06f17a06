#pragma once

#include "game/Common.h"

/// A unit's status and weapons, and the choice of a weapon.
class Window : public Clip {
public:
    enum Page { Status = 1, Weapons };

    explicit Window(Rw& unit, Page page = Weapons);
};
