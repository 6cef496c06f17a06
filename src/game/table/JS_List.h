#pragma once

#include "game/Common.h"

/// The skill list, and the choice of a target for a skill.
class JS_List : public Clip {
public:
    enum Mode { Listing = 1, PickingFriend, PickingFoe };

    static inline Mode zt = Listing;

    explicit JS_List(Rw& unit);
};
