#pragma once

#include "game/maps/MapOverview.h"

/// The overview map. The next click closes it.
class BigMap : public MapOverview {
public:
    BigMap();
};
