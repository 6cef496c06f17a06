#pragma once

#include "game/Common.h"
#include "game/rws/Equipment.h"

struct WeaponRow;

/// Fills the panels that the camp and the battle share. It keeps nothing.
class ShowInfo {
public:
    static constexpr int kWeaponRows = 5;
    static constexpr int kSkillLines = 6;

    /// A unit's status.
    static void showInfo(Node& panel, const Rw& unit);
    /// Its weapons.
    static void showWp(Node& panel, const Rw& unit);
    /// Lights one row of the weapons, or none.
    static void highlightWp(Node& panel, std::optional<int> lit);
    /// Its profile.
    static void showJJ(Node& panel, const Rw& unit);
    /// Turns a panel from the status to the profile, or back.
    static void toggleJJ(Clip& panel, const Rw& unit);
    /// An item; with `extras`, who wears this very row and its rolled attributes.
    static void showZbInfo(Node& panel, const EquipmentRow& item, bool extras);
    /// Empties the item panel.
    static void clearZbInfo(Node& panel);
    /// An item's picture `mc` over the glow `rank` of its grade; null for an empty cell.
    static void showZbCell(Node& cell, const EquipmentRow* item);

    // Pieces that other windows show in the same way.

    /// The fields `hp` and `mp` and the bars `hp_mc` and `mp_mc`, their names ending in `suffix`.
    static void showGauges(Node& panel, const Rw& unit, double barWidth = 100,
                           std::string_view suffix = {});
    /// A skill's name and cost, coloured by whether it can be cast.
    static void showSkill(Text& line, const Rw& unit, size_t slot);
    /// An item's name in the colour of its grade or, for null, "无" in the colour `vacant`.
    static void showZbName(Text& line, const EquipmentRow* item, Color vacant = colors::kText);
    /// The name behind the sign of its kind.
    static std::string markedName(const WeaponRow& weapon);
    /// "+5", "+0", "-5".
    static std::string withSign(int value);
    static Color rankColor(Rank rank);
};
