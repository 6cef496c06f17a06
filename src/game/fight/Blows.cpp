#include "game/fight/Blows.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {

/// Indexes `kFamilies`.
enum class Family {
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

/// By animation id, as the host's frames hold them.
const std::map<int, Family> kByAnimation{
    {1, Poison},   {2, Fist},    {4, Fire},    {5, Ice},      {6, Laser},    {7, Bomb},
    {8, Bomb},     {9, Holy},    {10, Bomb},   {11, Bomb},    {12, Ice},     {13, Ice},
    {14, Fire},    {15, Fire},   {16, Curse},  {17, Curse},   {18, Curse},   {19, Curse},
    {20, Gun},     {21, Gun},    {22, Gun},    {23, Music},   {24, Curse},   {25, Holy},
    {26, Holy},    {28, Bomb},   {29, Thrown}, {30, Bomb},    {32, Gun},     {33, Poison},
    {34, Curse},   {35, Fire},   {36, Fire},   {37, Laser},   {38, Ice},     {39, Ice},
    {40, Fire},    {41, Fist},   {42, Bomb},   {43, Claw},    {44, Fire},    {45, Fist},
    {46, Fire},    {47, Summon}, {48, Thrown}, {49, Thrown},  {50, Gun},     {52, Poison},
    {53, Blade},   {54, Summon}, {57, Cannon}, {58, Thunder}, {59, Thunder}, {60, Laser},
    {61, Thunder}, {62, Wave},   {63, Thrown}, {64, Blade},   {65, Fist},    {66, Wave},
    {67, Holy},
};

/// Weapons that share an animation with others but not their sound; a character's own, or anyone's.
struct Override {
    std::string_view weapon;
    Family family;
    std::optional<int> character;
};

const Override kByWeapon[]{
    {"重击", Blade},   {"菜刀", Blade},     {"巨斧", Blade},  {"绞杀", Staff},
    {"挥击", Holy, 0}, {"挥击", Blade},     {"盾击", Shield}, {"巨爪", Claw},
    {"巨吻", Claw},    {"暗影之吻", Curse}, {"次声波", Wave},
};

const std::vector<int> kSounded = [] {
    std::vector<int> ids;
    for (const auto& [id, family] : kByAnimation) ids.push_back(id);
    return ids;
}();

}  // namespace

const BlowFamily* blowFamilyOf(int animation, std::string_view weapon, int character) {
    for (const Override& override : kByWeapon) {
        const bool whose = !override.character || override.character == character;
        if (override.weapon == weapon && whose) return &of(override.family);
    }
    const auto found = kByAnimation.find(animation);
    return found == kByAnimation.end() ? nullptr : &of(found->second);
}

std::span<const BlowFamily> blowFamilies() { return kFamilies; }
std::span<const int> soundedAnimations() { return kSounded; }
