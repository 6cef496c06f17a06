/*
 * Builds the catalogue of items, hands copies of them to the party and adds up what a unit's worn
 * items give. `init` turns the templates and recipes into rows, and `takeCopy` moves a row's
 * current roll into the party's storage. The sums all go through `worn`, which decides whether a
 * slot's number points into the storage or the catalogue. Flight is the one attribute that is not
 * added up.
 */
#include "game/rws/Equipment.h"

#include <map>

#include "game/Game.h"
#include "game/rws/Rw.h"

namespace {

using enum Rank;

// One line of the table below. The item's number is not written here, because it follows from the
// line's position.
struct Template {
    const char* name;
    BodyPart part;
    Rank rank;
    std::array<int, kBasicAttributes> jbxx;
};

constexpr BodyPart Top = PartUpper;
constexpr BodyPart Mid = PartMiddle;
constexpr BodyPart Low = PartLower;
constexpr int _ = 0;

// clang-format off

/// By `zbId`.
constexpr Template kTemplates[] = {
  // name          part     hit   eva patk matk pdef mdef    HP   PP fly move
    {"战斗小盾牌", Mid, D, {  _,   _,   _,   _, 250, 250,  500,   _,  _, _}},
    {"战斗大盾牌", Mid, D, {-20, -40,   _,   _, 500, 500, 1000,   _, -1, _}},
    {"战斗戒指",   Mid, D, { 10,   _, 250, 250,   _,   _,    _,  50,  _, _}},
    {"骑士戒指",   Mid, D, { 10,   _, 500,   _,   _,   _,    _,  50,  _, _}},
    {"魔力戒指",   Mid, D, { 10,   _,   _, 500,   _,   _,    _,  50,  _, _}},
    {"战斗耳环",   Top, D, { 10,   _, 250, 250,   _,   _,    _,  50,  _, _}},
    {"骑士耳环",   Top, D, { 10,   _, 500,   _,   _,   _,    _,  50,  _, _}},
    {"魔力耳环",   Top, D, { 10,   _,   _, 500,   _,   _,    _,  50,  _, _}},
    {"飞行器",     Top, C, {  _,   _,   _,   _,   _,   _,    _,   _,  1, _}},
    {"皮帽",       Top, D, {  _,   _,   _,   _, 250, 250,  250,   _,  _, _}},
    {"钢盔",       Top, D, {  _,   _,   _,   _, 500,   _,  500,   _, -1, _}},
    {"皮鞋",       Low, D, {  _,   _,   _,   _, 250, 250,  250,   _,  _, _}},
    {"战靴",       Low, D, {  _,   _,   _,   _, 500,   _,  500,   _, -1, _}},
    {"魔法轮",     Low, C, {  _,   _,   _,   _,   _,   _,    _,   _,  _, 1}},
    {"帝王帽",     Top, B, {  _,  10,   _,   _, 250, 250,  250,  50,  _, _}},
    {"帝王盾",     Mid, B, {  _,  10,   _,   _, 250, 250,  500,  50,  _, _}},
    {"帝王靴",     Low, B, {  _,  10,   _,   _, 250, 250,  250,  50,  _, _}},
    {"古代骑士盔", Top, B, {  _,   _,   _,   _, 500,   _, 1000,  50, -1, _}},
    {"古代骑士盾", Mid, B, {-20, -40,   _,   _, 500, 500, 1500,  50, -1, _}},
    {"古代骑士靴", Low, B, {  _,   _,   _,   _, 500,   _, 1000,  50, -1, _}},
    {"守护女王帽", Top, A, {  _,   _,   _,   _, 250, 500,  250, 100,  _, _}},
    {"守护女王盾", Mid, A, {  _,   _,   _,   _, 250, 500,  500, 100,  _, _}},
    {"守护女王靴", Low, A, {  _,   _,   _,   _, 250, 500,  250, 100,  _, _}},
    {"权威之象征", Top, S, { 10,  10, 200, 200, 200, 200,  500,  50,  _, _}},
    {"奢华之象征", Mid, S, { 10,  10, 200, 200, 200, 200,  500,  50,  _, _}},
    {"高贵之象征", Low, S, { 10,  10, 200, 200, 200, 200,  500,  50,  _, _}},
    {"惩戒发箍",   Top, B, {  5,   5, 250, 250,   _,   _,  500,  50,  _, _}},
    {"惩戒戒指",   Mid, B, { 10,   _,   _, 500,   _,   _,  500,  50,  _, _}},
    {"惩戒脚镯",   Low, B, {  _,  10, 500,   _,   _,   _,  500,  50,  _, _}},
    {"战斗项链",   Mid, D, {  _,  10,   _,   _, 500, 250,    _,  50,  _, _}},
};

/// By `zbId`: wood, fur, ore and gems, then money. The other templates come only as loot.
const std::map<int, Recipe> kRecipes{
    { 0, {{2, 1, 0, 0},  2000}},  // 战斗小盾牌
    { 1, {{0, 1, 2, 0},  5000}},  // 战斗大盾牌
    { 2, {{0, 0, 0, 1},  5000}},  // 战斗戒指
    { 3, {{0, 0, 0, 1},  5000}},  // 骑士戒指
    { 4, {{0, 0, 0, 1},  5000}},  // 魔力戒指
    { 5, {{0, 0, 0, 1},  5000}},  // 战斗耳环
    { 6, {{0, 0, 0, 1},  5000}},  // 骑士耳环
    { 7, {{0, 0, 0, 1},  5000}},  // 魔力耳环
    { 8, {{1, 0, 0, 0}, 20000}},  // 飞行器
    { 9, {{0, 1, 0, 0},  2000}},  // 皮帽
    {10, {{0, 1, 1, 0},  2000}},  // 钢盔
    {11, {{0, 1, 0, 0},  2000}},  // 皮鞋
    {12, {{0, 1, 1, 0},  2000}},  // 战靴
    {13, {{2, 2, 0, 0}, 10000}},  // 魔法轮
    {29, {{0, 0, 0, 2},  5000}},  // 战斗项链
};

// clang-format on

/// Nothing three times in four, and seldom more than 5.
int rollExtra() {
    // The first roll picks the band, a separate one the size. Below 10, a second roll of 37 gives
    // 37 % 10 + 1 = 8; from 10 to 24 the same 37 gives 37 % 5 + 1 = 3. As 100 divides evenly by 10
    // and by 5, each size within a band is equally likely.
    const int luck = randomBelow(100);
    if (luck < 10) return randomBelow(100) % 10 + 1;
    if (luck < 25) return randomBelow(100) % 5 + 1;
    return 0;
}

template <class Read>
int sumOverWorn(const Rw& unit, Read read) {
    int sum = 0;
    for (const BodyPart part : kBodyParts) {
        if (const EquipmentRow* item = Equipment::worn(unit, part)) sum += read(*item);
    }
    return sum;
}

/// One item that forbids flight outweighs any that grant it.
int flightOf(const Rw& unit) {
    // Counts the items with exactly this value instead of adding the values up. With 飞行器 (1) and
    // 战斗大盾牌 (−1) a plain sum would be 0, as if neither were worn, whereas this yields −1.
    const auto wearsOne = [&unit](int flight) {
        return sumOverWorn(unit, [=](auto& item) { return item.jbxx[jbFlight] == flight; }) > 0;
    };
    if (wearsOne(-1)) return -1;
    return wearsOne(1) ? 1 : 0;
}

}  // namespace

std::vector<EquipmentRow> Equipment::init() {
    std::vector<EquipmentRow> catalogue;
    for (const Template& entry : kTemplates) {
        // The size before the push is the new row's number, so the first template gets 0.
        // `kRecipes` and `cast::Gear` refer to these numbers, so a new template belongs at the end
        // of the table; inserting one earlier would shift all that follow.
        EquipmentRow row{.zbName = entry.name,
                         .zbPart = entry.part,
                         .jbxx = entry.jbxx,
                         .zbId = static_cast<int>(catalogue.size()),
                         .zbRank = entry.rank};
        if (kRecipes.contains(row.zbId)) row.zbRecipe = kRecipes.at(row.zbId);
        setFjxx(row);
        catalogue.push_back(std::move(row));
    }
    return catalogue;
}

void Equipment::setFjxx(EquipmentRow& row) {
    for (int& extra : row.fjxx) extra = rollExtra();
}

// The copy must be made before the new roll: the party then gets just the extras the catalogue row
// had until now, and the next copy will differ. The returned reference points into a vector, so do
// not keep it past the next addition to the storage.
EquipmentRow& Equipment::takeCopy(int zbId) {
    EquipmentRow& original = Game::all_zb.at(zbId);
    Rw::t_zb.push_back(original);
    setFjxx(original);
    return Rw::t_zb.back();
}

const EquipmentRow* Equipment::worn(const Rw& unit, int slot) {
    // A negative number means that the slot is empty.
    const int item = unit.zb.at(slot);
    if (item < 0) return nullptr;
    // The same number means different things on the two sides: 8 is the ninth stored copy for a
    // member of the party, but template 8, 飞行器, for anyone else.
    const std::vector<EquipmentRow>& rows = Rw::in_group(unit) ? Rw::t_zb : Game::all_zb;
    // A foe that is the double of a party member looks into the storage too, which may be short.
    return item < std::ssize(rows) ? &rows[item] : nullptr;
}

int Equipment::getValue(const Rw& unit, BasicAttribute attribute) {
    // Flight is a verdict of −1, 0 or 1, so it must not reach the sum below.
    if (attribute == jbFlight) return flightOf(unit);
    return sumOverWorn(unit, [=](const EquipmentRow& item) { return item.jbxx[attribute]; });
}

// `attribute` runs from 0 to 3 in the order of `fjxx`, not of `BasicAttribute`; anything else
// throws as soon as an item is worn.
int Equipment::getExtraValue(const Rw& unit, int attribute) {
    return sumOverWorn(unit, [=](const EquipmentRow& item) { return item.fjxx.at(attribute); });
}

// The array is temporary, but the pointer returned is to a string literal, which outlives it.
const char* Equipment::partName(BodyPart part) { return std::array{"上", "中", "下"}.at(part); }
