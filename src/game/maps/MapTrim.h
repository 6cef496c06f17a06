#pragma once

#include "game/Common.h"

class Plot;

/// What goes with a map's picture but not with its tint: lanterns by night.
class MapTrim : public Node {
public:
    explicit MapTrim(const Plot& plot);

private:
    void hangLanterns(const Plot& plot);
};
