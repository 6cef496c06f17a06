#pragma once

#include "game/Common.h"

/// Runs the menu of the title scene.
class Title : public Object {
public:
    Title();
};
