#pragma once

#include "game/Common.h"

/// Asks whether a small battle's placement is to stand.
class DingWei : public Clip {
public:
    enum Answer { Open, Accept, Again };

    DingWei();

    Answer s = Open;
};
