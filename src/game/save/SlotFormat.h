#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "game/save/SaveSlot.h"

/// The save format: every key and column once, in order, with the values it may take.
///
/// Each function here describes one kind of value to `io`, which stands on that value's place in
/// the JSON and is either a writer (SlotWriter.cpp) or a reader (SlotReader.cpp):
///
///     object(), row(lengths)   it is an object, or a list read by position
///     io["key"], io.at(n)      the place of a member, of a column
///     number, flag, text, word(value, words), list, array
///     unless(blank, optional)  a value, or the given way of writing that there is none
///     unless(key, optional)    a member, or last column, that is left out when there is none
///     has(key, written)        whether one that may be left out is there
///
/// The few values of irregular form have a function of their own in both.
namespace slot_format {

struct Limits {
    int min = 0;
    int max = 0;
};

/// How "no value" is written.
enum class Blank { EmptyText, Null };

// The limits are far wider than play needs, yet no sum overflows; the rules cap their own products,
// and the stage report takes its own in 64 bits and stops the totals at their limits.
// The writer keeps every value within them, so that the game always reads back what it wrote.
inline constexpr Limits kCharacter{0, Rw::kCharacters - 1};
inline constexpr Limits kTemplate{0, 29};
inline constexpr Limits kStorageRows{0, 9999};
inline constexpr Limits kUnits{0, 9999};
inline constexpr Limits kCoordinate{0, 999};
inline constexpr Limits kSteps{0, 999};
inline constexpr Limits kPage{0, 99};
inline constexpr Limits kFew{0, 99};
inline constexpr Limits kCount{0, 1'000'000};
inline constexpr Limits kBonus{-100'000, 100'000};
inline constexpr Limits kPoints{0, 20'000'000};
inline constexpr Limits kTotal{0, 1'000'000'000};
inline constexpr Limits kScore{-kTotal.max, kTotal.max};
inline constexpr Limits kEvent{-9999, 9999};
inline constexpr Limits kRound{1, 9999};         ///< Of a field, or of a round's script.
inline constexpr Limits kRounds{1, kTotal.max};  ///< Of the battle.
inline constexpr Limits kAnimation{0, 67};
inline constexpr Limits kFieldType{0, 1};
/// Of the lists of aims, of the lines of an objective and of a text, in bytes.
inline constexpr Limits kAims{0, 999};
inline constexpr Limits kAimLines{0, 8};
inline constexpr size_t kLongestText = 300;
/// A list of done events and rounds holds a place for each up to the highest.
inline constexpr int kMarkPlaces = std::max(kRound.max, kEvent.max) + 1;

// By the value of their enum.
template <size_t N>
using Words = std::array<std::string_view, N>;
inline constexpr Words<5> kSideWords{sideName(SideNone), sideName(SidePlayer), sideName(SideEnemy),
                                     sideName(SideAlly), sideName(SideThird)};
inline constexpr Words<4> kKindWords{"物理", "魔法", "辅助", "弹幕"};
inline constexpr Words<6> kSubtypeWords{"", "医治", "补给", "格斗", "火魔法", "水魔法"};
inline constexpr Words<3> kPartWords{"上", "中", "下"};
inline constexpr Words<5> kRankWords{"D", "C", "B", "A", "S"};

// Descriptions to hand to `list`, `array` and `unless`.

constexpr auto numberIn(Limits limits) {
    return [limits](auto io, auto& value) { io.number(value, limits); };
}
constexpr auto listOf(auto element, Limits lengths) {
    return [=](auto io, auto& values) { io.list(values, lengths, element); };
}
constexpr auto arrayOf(auto element) {
    return [=](auto io, auto& values) { io.array(values, element); };
}

/// The first two columns of a row.
void cellColumns(auto io, auto& cell) {
    io.at(0).number(cell.row, kCoordinate);
    io.at(1).number(cell.col, kCoordinate);
}

inline constexpr auto moveAim = [](auto io, auto& aim) {
    io.row({2, 3});
    cellColumns(io, aim);
};

inline constexpr auto attackAim = [](auto io, auto& aim) {
    io.row({2, 2});
    io.at(0).word(aim.side, kSideWords);
    io.at(1).number(aim.index, kCharacter);
};

inline constexpr auto ammoPair = [](auto io, auto& ammo) {
    io.row({2, 2});
    io.at(0).number(ammo.current, kCount);
    io.at(1).number(ammo.max, kCount);
};

inline constexpr auto weaponRow = [](auto io, auto& weapon) {
    io.row({10, 11});
    io.at(0).text(weapon.wpName);
    io.at(1).unless(Blank::EmptyText, weapon.wpPower, numberIn(kPoints));
    io.at(2).row({2, 2});
    io.at(2).at(0).number(weapon.wpRange.min, kSteps);
    io.at(2).at(1).number(weapon.wpRange.max, kSteps);
    io.at(3).unless(Blank::EmptyText, weapon.wpAmmo, ammoPair);
    io.at(4).unless(Blank::EmptyText, weapon.wpPp, numberIn(kCount));
    io.at(5).unless(Blank::EmptyText, weapon.wpDq, numberIn(kCount));
    io.at(6).unless(Blank::EmptyText, weapon.wpHit, numberIn(kBonus));
    io.at(7).number(weapon.wpAfterMove, {0, 1});
    io.at(8).shape(weapon.wpMap);
    io.at(9).row({1, 2});
    io.at(9).at(0).word(weapon.wpKind, kKindWords);
    if (io.at(9).has(1, weapon.subtype != WeaponSubtype::None)) {
        io.at(9).at(1).word(weapon.subtype, kSubtypeWords);
    }
    io.unless(10, weapon.wpAnim, numberIn(weapon.isField() ? kFieldType : kAnimation));
};

inline constexpr auto unitRecord = [](auto io, auto& unit) {
    io.object();
    io["index"].number(unit.index, kCharacter);
    io["ztt"].number(unit.ztt, {0, 1});
    io["ai_attack"].number(unit.ai_attack, {AiAttackNone, AiAttackInPlace});
    io["ai_fanji"].number(unit.ai_fanji, kFew);
    io["ai_move"].number(unit.ai_move, kFew);
    io["s_attack_aim"].aims(unit.s_attack_aim, attackAim);
    io["attack_aim"].aims(unit.attack_aim, attackAim);
    io["s_move_aim"].aims(unit.s_move_aim, moveAim);
    io["move_aim"].aims(unit.move_aim, moveAim);
    io["group"].number(unit.group, {-1, 999});
    io["zu_name"].word(unit.zu_name, kSideWords);
    io["zu_index"].number(unit.zu_index, {-1, kUnits.max});
    io["haveAction"].flag(unit.haveAction);
    io["bianShen"].number(unit.bianShen, {0, 2});
    io["wp"].list(unit.wp, {1, 5}, weaponRow);
    io["b_js"].flags(unit.b_js);
    io["now_js"].list(unit.now_js, {0, kSkillCount}, numberIn({0, kSkillCount - 1}));
    io["b_speed"].number(unit.b_speed, kSteps);
    io["dlg"].number(unit.dlg, {0, 999});
    io["heihua"].number(unit.heihua, {0, 20});
    io["didang"].number(unit.didang, kFew);
    io["fenshen"].number(unit.fenshen, kFew);
    io["qianli"].number(unit.qianli, kFew);
    io["fly"].flag(unit.fly);
    io["canFly"].flag(unit.canFly);
    io["wp_lv"].array(unit.wp_lv, numberIn(kFew));
    io.unless("wp_index", unit.wp_index, arrayOf(numberIn({0, 7})));
    io["zb"].array(unit.zb, numberIn({Rw::kNoItem, kStorageRows.max}));
    io["zlp"].list(unit.zlp, kFew, numberIn(kTemplate));
    io["level"].number(unit.level, {0, 9999});
    io["exp"].number(unit.exp, {0, 99});
    io["dq"].number(unit.dq, {0, 9999});
    io["px"].number(unit.px, {-1, kCoordinate.max});
    io["py"].number(unit.py, {-1, kCoordinate.max});
    io["hp"].number(unit.hp, kPoints);
    io["mp"].number(unit.mp, kPoints);
    io["jsp"].number(unit.jsp, kPoints);
    io["zt"].number(unit.zt, {UnitDead, UnitStriking});
    io["page"].number(unit.page, kPage);
};

void basicAttributes(auto io, auto& item) {
    io.row({12, 12});
    for (int attribute = jbHit; attribute <= jbMagDef; ++attribute) {
        io.at(attribute).number(item.jbxx[attribute], kBonus);
    }
    io.at(jbHp).number(item.jbxx[jbHp], kCount);
    io.at(jbPp).number(item.jbxx[jbPp], kCount);
    io.at(jbFlight).flight(item.jbxx[jbFlight]);
    io.at(jbMove).number(item.jbxx[jbMove], kFew);
    io.at(10).flag(item.jbEquipped);
    io.at(11).unread(1);
}

inline constexpr auto recipeRow = [](auto io, auto& recipe) {
    io.row({5, 5});
    for (int material = 0; material < 4; ++material) {
        io.at(material).number(recipe.materials[material], kCount);
    }
    io.at(4).number(recipe.money, kCount);
};

inline constexpr auto equipmentRow = [](auto io, auto& item) {
    io.row({7, 7});
    io.at(0).text(item.zbName);
    io.at(1).word(item.zbPart, kPartWords);
    basicAttributes(io.at(2), item);
    io.at(3).unless(Blank::EmptyText, item.zbRecipe, recipeRow);
    io.at(4).number(item.zbId, kTemplate);
    io.at(5).word(item.zbRank, kRankWords);
    io.at(6).array(item.fjxx, numberIn({0, 1000}));
};

inline constexpr auto boxRow = [](auto io, auto& box) {
    io.row({2, 5});
    io.at(0).row({2, 3});
    cellColumns(io.at(0), box.boxCell);
    io.at(0).at(2).unless(Blank::Null, box.page, numberIn(kPage));
    io.at(1).number(box.boxMoney, {0, 10'000'000});
    io.at(2).unless(Blank::Null, box.boxZb, listOf(numberIn(kTemplate), kFew));
    io.at(3).unless(Blank::Null, box.boxCl, listOf(numberIn({0, 3}), kFew));
    io.at(4).unless(Blank::Null, box.boxDj, listOf(numberIn({0, 0}), kFew));
};

inline constexpr auto lockRow = [](auto io, auto& lock) {
    io.row({3, 3});
    io.at(0).row({3, 3});
    cellColumns(io.at(0), lock.lockCell.cell);
    io.at(0).at(2).number(lock.lockCell.page, kPage);
    io.at(1).number(lock.lockNeed, kCount);
    io.at(2).flag(lock.lockOpen);
};

inline constexpr auto shuodeRow = [](auto io, auto& talk) {
    io.row({3, 3});
    io.at(0).number(talk.target, kCharacter);
    io.at(1).flag(talk.used);
    io.at(2).number(talk.talker, kCharacter);
};

inline constexpr auto fieldRow = [](auto io, auto& field) {
    io.row({7, 7});
    io.at(0).number(field.fieldType, kFieldType);
    io.at(1).number(field.fieldRounds, kRound);
    io.at(2).word(field.fieldOwner, kSideWords);
    io.at(3).number(field.fieldRadius, kSteps);
    io.at(4).number(field.fieldRow, kCoordinate);
    io.at(5).number(field.fieldCol, kCoordinate);
    io.at(6).number(field.fieldOwnerIndex, {-1, kUnits.max});
};

inline constexpr auto doneMarks = arrayOf([](auto io, auto& row) { io.marks(row); });

void progressKeys(auto io, auto& slot) {
    io["b_d"].text(slot.b_d);
    io["saved"].number(slot.saved, {1, 1});
    io["t_round"].number(slot.t_round, kTotal);
    io["t_kill"].number(slot.t_kill, kTotal);
    io["t_die"].number(slot.t_die, kTotal);
    io["t_loaded"].number(slot.t_loaded, kTotal);
    io["t_score"].number(slot.t_score, kScore);
    io["kill"].number(slot.kill, {0, 99'999});
    io["die"].number(slot.die, {0, 99'999});
    io["score"].number(slot.score, kScore);
    io["num"].number(slot.num, {0, std::numeric_limits<int>::max()});
    io["sendRw"].number(slot.sendRw, kUnits);
    io["nowStage"].number(slot.nowStage, {0, Game::totalStage});
    io["nowStageName"].text(slot.nowStageName);
    io["gameStageName"].text(slot.gameStageName);
    io["gameStage"].number(slot.gameStage, {0, Game::totalStage});
    io["fb"].flag(slot.fb);
    io["mota"].flag(slot.mota);
    io["xzc"].flag(slot.xzc);
    io["money"].number(slot.money, kTotal);
    io["round"].number(slot.round, kRounds);
}

void stageKeys(auto io, auto& slot) {
    io["t_aim"].row({2, 2});
    io["t_aim"].at(0).lines(slot.t_aim.win);
    io["t_aim"].at(1).lines(slot.t_aim.lose);
    io["t_page"].number(slot.t_page, {1, kPage.max});
    io["nowPage"].number(slot.nowPage, kPage);
    io["re"].note(slot.re);
    io["shuode"].list(slot.shuode, kFew, shuodeRow);
    io.unless("box", slot.box, listOf(boxRow, kFew));
    io.unless("t_box", slot.t_box, numberIn(kFew));
    io.unless("lock", slot.lock, listOf(lockRow, kFew));
    io.unless("key", slot.key, numberIn(kCount));
}

void supplyKeys(auto io, auto& slot) {
    constexpr int kTemplates = kTemplate.max + 1;
    io.unless("all_zb", slot.all_zb, listOf(equipmentRow, {kTemplates, kTemplates}));
    if (io.has("t_zb", true)) io["t_zb"].list(slot.t_zb, kStorageRows, equipmentRow);
    io["leaderJob"].number(slot.leaderJob, {0, 4});
    io["cl"].array(slot.cl, numberIn(kTotal));
    io["em_lv"].number(slot.em_lv, {1, 99});
    io["em_rcq"].number(slot.em_rcq, {-1, kCount.max});
}

void eventKeys(auto io, auto& slot) {
    io["aim"].number(slot.aim, kEvent);
    doneMarks(io["aim_done"], slot.aim_done);
    doneMarks(io["round_done"], slot.round_done);
    doneMarks(io["FB_aim_done"], slot.FB_aim_done);
    doneMarks(io["FB_round_done"], slot.FB_round_done);
    doneMarks(io["XZC_aim_done"], slot.XZC_aim_done);
    doneMarks(io["XZC_round_done"], slot.XZC_round_done);
}

void unitKeys(auto io, auto& slot) {
    std::vector<int> characters;
    for (const UnitRecord& unit : slot.pl) characters.push_back(unit.index);
    io["pl_index"].unread(characters);
    io["s_dm"].list(slot.s_dm, kFew, fieldRow);
    io["sp_arr"].list(slot.sp_arr, {0, Rw::kCharacters}, numberIn(kCharacter));
    io["t_rw"].list(slot.t_rw, {0, Rw::kCharacters}, unitRecord);
    io["pl"].list(slot.pl, kUnits, unitRecord);
    io["mc"].list(slot.mc, kUnits, unitRecord);
    io["pp"].list(slot.pp, kUnits, unitRecord);
    io["mmc"].list(slot.mmc, kUnits, unitRecord);
    io["die_arr"].list(slot.die_arr, kUnits, unitRecord);
}

/// All the keys that follow `ss`, which holds the same keys in its turn.
void slotKeys(auto io, auto& slot) {
    progressKeys(io, slot);
    stageKeys(io, slot);
    supplyKeys(io, slot);
    eventKeys(io, slot);
    unitKeys(io, slot);
}

}  // namespace slot_format
