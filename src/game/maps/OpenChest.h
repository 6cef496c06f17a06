#pragma once

#include "game/Common.h"

class Plot;

/// Covers a chest that is painted into the current page's picture, from the time its box is opened.
class OpenChest : public Picture {
public:
    OpenChest(Plot& plot, Cell cell);

    std::string_view className() const override { return "OpenChest"; }
};
