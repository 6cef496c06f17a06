#pragma once

#include "game/Common.h"

/// The overview map. The next click closes it.
class BigMap : public Clip {
public:
    BigMap();
};
