#pragma once

#include "game/Common.h"

class Plot;

/// The world going on past the edges of a stage's current page, as far as the camera can look,
/// in the light of its time of day. It lies under the page's picture; a click on it is a click
/// on the battle's view, as anywhere else off the map.
class MapMargin : public Picture {
public:
    explicit MapMargin(const Plot& plot);

    std::string_view className() const override { return "MapMargin"; }
};
