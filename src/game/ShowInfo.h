#pragma once

#include "game/Common.h"

struct EquipmentRow;

/// Fills the panels that the camp and the battle share. It keeps nothing.
class ShowInfo {
public:
    /// A unit's status.
    static void showInfo(Node& panel, const Rw& unit);
    /// Its weapons, which this sorts.
    static void showWp(Node& panel, Rw& unit);
    /// Its profile.
    static void showJJ(Node& panel, const Rw& unit);
    /// An item; with `extras`, who wears this very row and its rolled attributes.
    static void showZbInfo(Node& panel, const EquipmentRow& item, bool extras);
};
