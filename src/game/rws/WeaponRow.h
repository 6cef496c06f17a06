#pragma once

#include <optional>
#include <string>

struct Range {
    int min = 1;
    int max = 1;
};

struct Ammo {
    int current = 0;
    int max = 0;
};

/// The cells that a weapon strikes at once.
struct WeaponShape {
    enum Kind {
        Single,
        WholeRange,  ///< Every hostile in range.
        Burst,       ///< Everyone within `size` steps of a chosen centre.
        Band,        ///< Everyone in a strip of half-width `size`, in one of four directions.
    };

    Kind kind = Single;
    int size = 0;
};

/// 物理, 魔法, 辅助, 弹幕.
enum class WeaponKind { Physical, Magic, Support, Field };
/// 医治 and 补给; 格斗, 火魔法 and 水魔法 are only labels.
enum class WeaponSubtype { None, Heal, Supply, Melee, Fire, Water };

/// One weapon of a unit.
struct WeaponRow {
    std::string wpName;
    std::optional<int> wpPower;  ///< None on resupply and field rows.
    Range wpRange;
    std::optional<Ammo> wpAmmo;  ///< None: unlimited.
    std::optional<int> wpPp;     ///< PP paid for a use.
    std::optional<int> wpDq;     ///< Morale needed.
    std::optional<int> wpHit;    ///< None on field rows.
    bool wpAfterMove = false;
    WeaponShape wpMap;
    WeaponKind wpKind = WeaponKind::Physical;
    WeaponSubtype subtype = WeaponSubtype::None;
    std::optional<int> wpAnim;  ///< The attack animation, or a field's type. None on support rows.

    bool isMap() const { return wpMap.kind != WeaponShape::Single; }
    bool isSupport() const { return wpKind == WeaponKind::Support; }
    bool isField() const { return wpKind == WeaponKind::Field; }
    /// An attack on one target.
    bool isOrdinary() const { return !isMap() && !isSupport(); }
};
