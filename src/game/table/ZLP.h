#pragma once

#include <map>

#include "game/Common.h"
#include "game/rws/Equipment.h"

/// The loot panel, and what has been gathered since it was last closed.
class ZLP : public Clip {
public:
    static inline std::vector<EquipmentRow> zb;
    static inline std::array<int, 4> cl{};  ///< Counts by material.
    static inline std::map<int, int> dj;    ///< Counts by item; 0 is the key.

    ZLP();

private:
    void fillSlots();
    void close();
};
