#include "game/fight/Blows.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// clang-format off
constexpr std::array kFamilies{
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
};
// clang-format on

const BlowFamily& named(std::string_view name) {
    for (const BlowFamily& family : kFamilies) {
        if (family.name == name) return family;
    }
    throw std::logic_error("no such family of blows");
}

/// By animation id, as the host's frames hold them.
const std::map<int, std::string_view> kByAnimation{
    {1, "poison"},  {2, "fist"},     {4, "fire"},     {5, "ice"},     {6, "laser"},
    {7, "bomb"},    {8, "bomb"},     {9, "holy"},     {10, "bomb"},   {11, "bomb"},
    {12, "ice"},    {13, "ice"},     {14, "fire"},    {15, "fire"},   {16, "curse"},
    {17, "curse"},  {18, "curse"},   {19, "curse"},   {20, "gun"},    {21, "gun"},
    {22, "gun"},    {23, "music"},   {24, "curse"},   {25, "holy"},   {26, "holy"},
    {28, "bomb"},   {29, "thrown"},  {30, "bomb"},    {32, "gun"},    {33, "poison"},
    {34, "curse"},  {35, "fire"},    {36, "fire"},    {37, "laser"},  {38, "ice"},
    {39, "ice"},    {40, "fire"},    {41, "fist"},    {42, "bomb"},   {43, "claw"},
    {44, "fire"},   {45, "fist"},    {46, "fire"},    {47, "summon"}, {48, "thrown"},
    {49, "thrown"}, {50, "gun"},     {52, "poison"},  {53, "blade"},  {54, "summon"},
    {57, "cannon"}, {58, "thunder"}, {59, "thunder"}, {60, "laser"},  {61, "thunder"},
    {62, "wave"},   {63, "thrown"},  {64, "blade"},   {65, "fist"},   {66, "wave"},
    {67, "holy"},
};

/// Weapons that share an animation with others but not their sound; a character's own, or anyone's.
struct Override {
    std::string_view weapon;
    std::string_view family;
    std::optional<int> character;
};

const Override kByWeapon[]{
    {"重击", "blade"},   {"菜刀", "blade"},     {"巨斧", "blade"},  {"绞杀", "staff"},
    {"挥击", "holy", 0}, {"挥击", "blade"},     {"盾击", "shield"}, {"巨爪", "claw"},
    {"巨吻", "claw"},    {"暗影之吻", "curse"}, {"次声波", "wave"},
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
        if (override.weapon == weapon && whose) return &named(override.family);
    }
    const auto found = kByAnimation.find(animation);
    return found == kByAnimation.end() ? nullptr : &named(found->second);
}

std::span<const BlowFamily> blowFamilies() { return kFamilies; }
std::span<const int> soundedAnimations() { return kSounded; }
