#pragma once

#include "game/Common.h"

/// The prologue.
class QianYan : public Clip {
public:
    QianYan();
};
