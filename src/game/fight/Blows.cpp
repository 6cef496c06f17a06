/*
 * Finds the sounds for a blow. A lookup tries the weapon's name first and falls back on the
 * animation id; either way it ends in a `Family`, whose value picks the row of asset names. The
 * list of ids that have a family is worked out from the animation table at compile time, so the
 * two cannot drift apart. What the functions hand out points into constant tables and stays valid
 * for the whole run.
 */
#include "game/fight/Blows.h"

#include <array>
#include <optional>

#include "game/rws/Cast.h"

namespace {

/// Indexes `kFamilies`.
enum class Family {
    // The order must match the rows of `kFamilies`, since the value is the row's number, and
    // `Count` must stay last, since it sizes the array. A row too many does not compile, but a row
    // too few leaves an empty family at the end.
    Blade,
    Fist,
    Staff,
    Shield,
    Gun,
    Cannon,
    Laser,
    Thrown,
    Fire,
    Ice,
    Thunder,
    Poison,
    Wave,
    Music,
    Holy,
    Curse,
    Claw,
    Bomb,
    Summon,
    Count
};

// clang-format off
constexpr std::array<BlowFamily, static_cast<size_t>(Family::Count)> kFamilies{{
    BlowFamily{"blade",   "BlowBlade",   ""},
    BlowFamily{"fist",    "BlowFist",    ""},
    BlowFamily{"staff",   "BlowStaff",   ""},
    BlowFamily{"shield",  "BlowShield",  ""},
    BlowFamily{"gun",     "BlowGun",     "LaunchGun"},
    BlowFamily{"cannon",  "BlowCannon",  ""},  // The frame of the howitzer fires "开炮" itself.
    BlowFamily{"laser",   "BlowLaser",   "LaunchLaser"},
    BlowFamily{"thrown",  "BlowThrown",  "LaunchThrown"},
    BlowFamily{"fire",    "BlowFire",    "LaunchFire"},
    BlowFamily{"ice",     "BlowIce",     "LaunchIce"},
    BlowFamily{"thunder", "BlowThunder", "LaunchThunder"},
    BlowFamily{"poison",  "BlowPoison",  "LaunchPoison"},
    BlowFamily{"wave",    "BlowWave",    "LaunchWave"},
    BlowFamily{"music",   "BlowMusic",   "LaunchMusic"},
    BlowFamily{"holy",    "BlowHoly",    "LaunchHoly"},
    BlowFamily{"curse",   "BlowCurse",   "LaunchCurse"},
    BlowFamily{"claw",    "BlowClaw",    ""},
    BlowFamily{"bomb",    "BlowBomb",    "LaunchThrown"},
    BlowFamily{"summon",  "BlowSummon",  "LaunchSummon"},
}};
// clang-format on

const BlowFamily& of(Family family) { return kFamilies[static_cast<size_t>(family)]; }

using enum Family;
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
/// By animation id, as the host's frames hold them; none for an id that no weapon uses.
constexpr std::optional<Family> kByAnimation[]{
    // The position is the id, so an entry put in or taken out shifts all those after it. Id 57,
    // for one, is the third of its row: Cannon.
    none,    Poison,  Fist,    none,    Fire,      // 0–4
    Ice,     Laser,   Bomb,    Bomb,    Holy,      // 5–9
    Bomb,    Bomb,    Ice,     Ice,     Fire,      // 10–14
    Fire,    Curse,   Curse,   Curse,   Curse,     // 15–19
    Gun,     Gun,     Gun,     Music,   Curse,     // 20–24
    Holy,    Holy,    none,    Bomb,    Thrown,    // 25–29
    Bomb,    none,    Gun,     Poison,  Curse,     // 30–34
    Fire,    Fire,    Laser,   Ice,     Ice,       // 35–39
    Fire,    Fist,    Bomb,    Claw,    Fire,      // 40–44
    Fist,    Fire,    Summon,  Thrown,  Thrown,    // 45–49
    Gun,     none,    Poison,  Blade,   Summon,    // 50–54
    none,    none,    Cannon,  Thunder, Thunder,   // 55–59
    Laser,   Thunder, Wave,    Thrown,  Blade,     // 60–64
    Fist,    Wave,    Holy,                        // 65–67
};
// clang-format on

/// Weapons that share an animation with others but not their sound; a character's own, or anyone's.
struct Override {
    std::string_view weapon;
    Family family;
    // Unset: the row holds for whoever wields the weapon.
    std::optional<int> character;
};

// The first row that fits wins, so a character's own row must stand before the general one: "挥击"
// is Holy for `cast::kLeader` and Blade for anyone else.
const Override kByWeapon[]{
    {"重击", Blade},
    {"菜刀", Blade},
    {"巨斧", Blade},
    {"绞杀", Staff},
    {"挥击", Holy, cast::kLeader},
    {"挥击", Blade},
    {"盾击", Shield},
    {"巨爪", Claw},
    {"巨吻", Claw},
    {"暗影之吻", Curse},
    {"次声波", Wave},
};

// Counted apart, because the array below needs its size as a constant before it can be filled.
constexpr size_t kSoundedCount = [] {
    size_t count = 0;
    for (const std::optional<Family>& family : kByAnimation) count += family.has_value();
    return count;
}();

// The ids in ascending order, from 1, 2, 4, 5 on, as 0 and 3 have no family. The test is the one
// that was counted, so the array is filled exactly.
constexpr auto kSounded = [] {
    std::array<int, kSoundedCount> ids{};
    size_t next = 0;
    for (int id = 0; id < static_cast<int>(std::size(kByAnimation)); ++id) {
        if (kByAnimation[id]) ids[next++] = id;
    }
    return ids;
}();

}  // namespace

// A weapon named in `kByWeapon` has its family even if the animation has none or is out of range.
const BlowFamily* blowFamilyOf(int animation, std::string_view weapon, int character) {
    for (const Override& override : kByWeapon) {
        const bool whose = !override.character || override.character == character;
        if (override.weapon == weapon && whose) return &of(override.family);
    }
    if (animation < 0 || animation >= static_cast<int>(std::size(kByAnimation))) return nullptr;
    const std::optional<Family> family = kByAnimation[animation];
    return family ? &of(*family) : nullptr;
}

std::span<const BlowFamily> blowFamilies() { return kFamilies; }
std::span<const int> soundedAnimations() { return kSounded; }
