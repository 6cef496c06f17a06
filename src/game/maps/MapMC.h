#pragma once

#include "game/Common.h"

class Plot;

/// The picture of a stage's current page, in the light of its time of day.
class MapMC : public Picture {
public:
    explicit MapMC(const Plot& plot);

    static Tint lightOf(const Plot& plot);

    std::string_view className() const override { return "MapMC"; }
};
