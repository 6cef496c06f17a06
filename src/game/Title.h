#pragma once

#include "game/Common.h"

/// Runs the menu of the title scene, until a new game or a load begins.
class Title : public Object {
public:
    Title();

private:
    void f();
    void mouseUp();
};
