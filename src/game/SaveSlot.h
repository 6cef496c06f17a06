#pragma once

#include <optional>

#include "game/Common.h"

/// The whole state of a campaign and its battle. `{}` is an empty slot.
struct SaveSlot {
    bool saved = false;

    // Only in the exploration snapshot: where the walker stood, and the enemy it touched.
    std::optional<int> pl_px;
    std::optional<int> pl_py;
    int rw_index = -1;
    int rw_px = -1;
    int rw_py = -1;
};
