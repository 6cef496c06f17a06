#pragma once

#include "game/Common.h"

/// The battle's options.
class Option : public Clip {
public:
    Option();
};
