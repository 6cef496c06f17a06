#pragma once

#include "game/Common.h"

/// The prologue: its text scrolls by, then the clip plays out into the first battle.
class QianYan : public Clip {
public:
    QianYan();

private:
    enum State { Silent, Scrolling, SkipAsked, PlayingOut };

    void f();

    State state_ = Silent;
    int releases_ = 0;
};
