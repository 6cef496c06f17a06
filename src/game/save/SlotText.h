#pragma once

#include <string>
#include <string_view>

#include "game/save/SaveSlot.h"

/// What a slot's text turned out to hold.
struct MemorySlot {
    SaveSlot slot;  ///< Empty unless the whole text could be read.
    /// The key at which reading failed; none for a text that is sound or an empty slot.
    std::optional<std::string> damage;

    bool isEmpty() const { return !slot.saved && !damage; }
};

std::string writeSlot(const SaveSlot& slot);
/// Takes any text. It checks each value by itself; `faultOf` checks that they fit together.
MemorySlot readSlot(std::string_view text);
