#pragma once

#include "game/Common.h"

struct MaterialRow {
    std::string clName;
    int clCount = 0;
};

/// Crafting and the storage, and the party's materials.
class Produce : public Clip {
public:
    static inline std::array<MaterialRow, 4> cl;  ///< Wood, fur, ore, gem.
    static inline bool sell = false;              ///< An item has just been sold.

    /// No materials, for a new campaign.
    static void init() { cl = {{{"木材"}, {"毛皮"}, {"矿石"}, {"宝玉"}}}; }

    Produce();
};
