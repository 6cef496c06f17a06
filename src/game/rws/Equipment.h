#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class Rw;

/// The body part that wears an item, and its slot in `Rw::zb`: 上, 中, 下.
enum BodyPart { PartUpper, PartMiddle, PartLower };
inline constexpr std::array kBodyParts{PartUpper, PartMiddle, PartLower};
enum class Rank { D, C, B, A, S };

/// The basic attributes that `Equipment::getValue` sums.
enum BasicAttribute {
    jbHit,
    jbEvade,
    jbPhysAtk,
    jbMagAtk,
    jbPhysDef,
    jbMagDef,
    jbHp,
    jbPp,
    jbFlight,  ///< 1 grants flight, −1 forbids it.
    jbMove,
    kBasicAttributes
};

struct Recipe {
    std::array<int, 4> materials{};  ///< By material.
    int money = 0;
};

/// An item: a template of the catalogue, or the party's copy of one.
struct EquipmentRow {
    std::string zbName;
    BodyPart zbPart = PartMiddle;
    std::array<int, kBasicAttributes> jbxx{};  ///< Basic attributes.
    std::optional<Recipe> zbRecipe;            ///< None: cannot be crafted.
    int zbId = 0;                              ///< The template's number.
    Rank zbRank = Rank::D;
    std::array<int, 4> fjxx{};  ///< Rolled extras to strength, magic, agility and constitution.
    bool jbEquipped = false;    ///< A roster unit wears this copy.
};

class Equipment {
public:
    /// The 30 templates, freshly rolled.
    static std::vector<EquipmentRow> init();
    /// Rolls the extra attributes anew.
    static void setFjxx(EquipmentRow& row);
    /// Puts a copy of a template into the party's storage and rolls the template anew.
    static EquipmentRow& takeCopy(int zbId);

    /// What the unit wears in a slot, from the storage or the catalogue; null for nothing.
    static const EquipmentRow* worn(const Rw& unit, int slot);
    static int getValue(const Rw& unit, BasicAttribute attribute);
    static int getExtraValue(const Rw& unit, int attribute);

    static const char* partName(BodyPart part);
};
