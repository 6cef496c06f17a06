/*
 * Declares a window that builds itself in its constructor and closes on a click.
 */
#pragma once

#include "game/Common.h"
#include "game/plots/Script.h"

/// The objective window.
class AimMC : public Clip {
public:
    explicit AimMC(const Objective& objective);
};
