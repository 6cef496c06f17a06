#pragma once

#include <optional>
#include <string>

#include "game/save/SlotText.h"

/// Why a slot cannot be loaded.
struct SlotFault {
    enum Kind {
        NoBattle,  ///< It was saved outside a battle, or in a small one.
        Damaged,
    };

    Kind kind = Damaged;
    std::string detail;  ///< For the error output.
};

/// Checks that the values of a slot fit one another and its stage. It leaves the game untouched.
std::optional<SlotFault> faultOf(const MemorySlot& memory);
