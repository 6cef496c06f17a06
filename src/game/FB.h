#pragma once

#include "game/Common.h"

/// The side-stage menu.
class FB : public Clip {
public:
    FB();
};
