#pragma once

#include "game/Common.h"

/// The report of a won stage. Opening it adds the battle to the totals.
class TongJi : public Clip {
public:
    TongJi();
};
