#pragma once

#include "game/Common.h"

/// The camp: drives the clips of its scene.
class Setting : public Object {
public:
    Setting();
};
