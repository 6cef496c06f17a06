#pragma once

#include "game/Common.h"

struct WeaponRow;

/// The next upgrade of a unit's selected weapon.
class WeaponUpgrade {
public:
    static constexpr int kCost = 3000;

    /// Fields and resupply have no power to raise.
    static bool appliesTo(const WeaponRow& weapon);

    explicit WeaponUpgrade(Rw& unit) : unit_(unit) {}

    bool possible() const { return !atTopLevel() && affordable() && unitIsReady(); }
    void buy();
    /// Fills the upgrade box.
    void show(Node& box) const;

private:
    int level() const;
    bool atTopLevel() const;
    static bool affordable();
    bool unitIsReady() const;

    Rw& unit_;
};
