#pragma once

#include "game/Common.h"

class Plot;

/// The deployment list.
class Rw_list : public Clip {
public:
    static inline int sendRw = 0;  ///< Roster units sent into this battle.

    explicit Rw_list(Plot& plot);
};
