/*
 * Holds the starting values and skills of the characters as fixed tables and looks them up by
 * number. The leader is kept apart: his rows and skills are found by job, those of the others by
 * character. The constructors in Characters.cpp copy a row and a skill list into a new unit, and
 * the classes with two forms read their row again when they change form. Rows are handed out as
 * references to constant data, skill lists as copies that the caller may change or move from.
 */
#include "game/rws/CharacterTable.h"

#include <array>
#include <map>

namespace {

// These two keep the flies column readable. The rows are filled by position, so their values must
// stay in the order of the fields of `CharacterRow`; swapping two whole-number columns would still
// compile.
constexpr bool yes = true;
constexpr bool no = false;
// Stands for a special level of 0, so that the levels a character does have stand out in the
// table.
constexpr int _ = 0;

// clang-format off

// The special levels are dlg, heihua, didang, zyj, yj, fenshen, xishou and dixiao. Characters with
// two forms stand here in their first.
constexpr std::array<CharacterRow, 40> kCharacterRows{{
//  no.  job     boss move flies  ll   zl   mj   mjj   tl   special levels
    { 1, Wizard,     2,   5,  yes, 100, 205, 170, 0.60, 130, {1, _, _, _, _, 3, _, _}},  // 丹若
    { 2, Priest,     2,   5,  yes, 120, 180, 180, 0.40, 140, {1, _, _, _, _, 1, _, _}},  // 白露
    { 3, Wizard,     2,   5,  yes, 120, 165, 135, 0.58, 200, {1, 1, 1, _, _, _, 5, _}},  // 蔷歌
    { 4, Archer,     2,   5,   no, 180, 110, 145, 0.55, 205, {1, _, 3, _, _, _, _, _}},  // 铁岚
    { 5, Archer,     2,   5,   no, 175, 170, 145, 0.58, 190, {1, _, 3, _, _, _, _, _}},  // 阿跃
    { 6, Warrior,    2,   7,   no, 180, 130, 205, 0.48, 150, {1, _, 4, _, _, 3, _, _}},  // 小满
    { 7, Guardian,   2,   5,   no, 200, 120, 130, 0.60, 220, {1, _, 6, _, _, _, 3, _}},  // 墩墩
    { 8, Priest,     2,   6,  yes,  90, 162, 130, 0.42, 120, {1, _, _, _, _, 1, _, _}},  // 笛芽
    { 9, Guardian,   2,   5,   no, 100, 170, 140, 0.55, 130, {1, 1, _, _, _, _, _, 5}},  // 墨苔
    {10, Warrior,    2,   7,   no, 160, 165, 195, 0.51, 145, {1, _, 3, _, _, 4, _, _}},  // 惊蛰
    {11, Priest,     2,   5,  yes, 130, 180, 150, 0.45, 130, {1, _, _, _, _, _, _, _}},  // 星遥
    {12, Wizard,     5,   5,   no, 180, 180, 130, 0.60, 180, {2, 4, 2, _, _, 2, _, _}},  // 霜华
    {13, Wizard,     4,   6,  yes, 180, 220, 190, 0.48, 170, {5, 4, 5, _, _, 5, _, _}},  // 夜巡
    {14, Warrior,    3,   6,  yes, 180, 160, 160, 0.52, 150, {2, 4, _, _, _, 5, _, _}},  // 赤爪
    {15, Wizard,     4,   6,  yes, 180, 200, 190, 0.52, 180, {5, 3, 4, _, _, 4, _, _}},  // 绛罗
    {16, Guardian,   4,   6,   no, 200, 130, 130, 0.75, 250, {5, 4, 5, _, _, _, _, _}},  // 幽涡
    {17, Wizard,     4,   5,   no, 170, 170, 150, 0.75, 250, {1, _, 5, 5, _, _, _, _}},  // 岳峥
    {18, Archer,     3,   5,  yes, 220, 160, 200, 0.49, 220, {1, _, 5, 4, _, _, _, _}},  // 飞隼
    {19, Wizard,     2,   6,   no, 110, 170, 170, 0.50, 150, {1, _, _, _, 4, _, 3, _}},  // 朱果
    {20, Priest,     2,   6,   no, 110, 170, 170, 0.49, 150, {1, 2, _, _, 3, _, 3, _}},  // 樱珠
    {21, Priest,     2,   6,   no, 110, 170, 170, 0.51, 150, {1, 2, _, _, 3, _, 3, _}},  // 樱玉
    {22, Wizard,     2,   6,   no, 110, 170, 170, 0.55, 150, {1, 2, _, _, 3, _, 3, _}},  // 雪莓
    {23, Wizard,     4,   6,  yes, 180, 160, 160, 0.51, 200, {1, 2, _, _, 5, _, 3, _}},  // 青柠
    {24, Wizard,     3,   6,  yes, 160, 180, 200, 0.45, 120, {1, 2, _, _, 4, _, 3, _}},  // 橙夏
    {25, Monster,    1,   5,   no, 150, 110, 120, 0.60,  60, {1, 1, _, _, _, _, _, _}},  // 小恶魔
    {26, Monster,    1,   5,   no, 160, 120, 130, 0.60, 120, {1, 1, _, _, _, _, _, _}},  // 大恶魔
    {27, Monster,    2,   5,   no, 180, 150, 160, 0.65, 160, {1, 2, _, _, _, _, _, _}},  // 魔王
    {28, Monster,    1,   5,  yes, 140,  80, 140, 0.58,  90, {1, 1, _, _, _, _, _, _}},  // 蝙蝠
    {29, Monster,    1,   5,  yes, 160, 100, 160, 0.55, 110, {1, 2, _, _, _, _, _, _}},  // 吸血蝙蝠
    {30, Wizard,     1,   5,  yes, 100, 160, 140, 0.48,  80, {2, 1, _, _, 2, 1, 1, _}},  // 妖精
    {31, Wizard,     1,   5,  yes, 120, 170, 150, 0.48, 110, {2, 1, _, _, 2, 2, 1, _}},  // 大妖精
    {32, Wizard,     2,   5,  yes, 140, 180, 160, 0.48, 140, {4, 3, _, _, 3, 3, 1, _}},  // 女王
    {33, Archer,     1,   5,   no, 160, 120, 125, 0.55, 130, {1, _, 3, 1, _, _, _, _}},  // 兵士
    {34, Archer,     1,   5,   no, 170, 110, 120, 0.60, 140, {1, _, 3, 1, _, _, _, _}},  // 炮兵
    {35, Archer,     1,   5,  yes, 160, 140, 165, 0.42, 150, {1, _, 3, 1, _, _, _, _}},  // 特种兵
    {36, Wizard,     2,   6,  yes, 160, 180, 170, 0.52, 160, {5, 2, 2, _, _, 2, _, _}},  // 暗影
    {37, Guardian,   2,   5,   no, 250, 120, 130, 0.60, 220, {1, 2, 3, _, _, _, _, _}},  // 暗影巨兽
    {38, Archer,     2,   5,   no, 160, 120, 125, 0.55, 180, {1, 1, 3, _, _, _, _, _}},  // 亡灵兵士
    {39, Archer,     2,   5,   no, 170, 110, 120, 0.60, 200, {1, 1, 3, _, _, _, _, _}},  // 亡灵炮兵
    {40, Priest,     1,   5,   no, 130, 160, 120, 0.55, 120, {1, _, 3, 1, _, _, _, _}},  // 医疗兵
}};

// In the order of `Job`, because `leaderRow` uses the job as the index: Guardian is 3 and finds
// the fourth row. Monster, which is 5, has no row. The array's size is fixed at five, so a row
// left out would compile and leave a zeroed entry at the end, while a sixth would not compile.
constexpr std::array<CharacterRow, 5> kLeaderRows{{
//  no.  job     boss move flies  ll   zl   mj   mjj   tl   special levels
    { 0, Warrior,    2,   5,  yes, 160, 140, 190, 0.45, 150, {1, _, 3, _, _, 3, 1, _}},
    { 0, Archer,     2,   5,  yes, 170, 130, 190, 0.48, 150, {1, _, 3, _, _, 3, 1, _}},
    { 0, Wizard,     2,   5,  yes, 150, 180, 160, 0.55, 150, {1, _, 3, _, _, 3, 1, _}},
    { 0, Guardian,   2,   5,  yes, 200, 120, 120, 0.70, 200, {1, _, 5, _, _, 3, 4, _}},
    { 0, Priest,     2,   5,  yes, 120, 190, 160, 0.42, 170, {1, _, 3, _, _, 3, 1, _}},
}};

/// By character, with the level at which each is learned.
const std::map<int, std::vector<SkillSlot>> kSkills{
    { 1, {{SkillSureDodge, 1}, {SkillFocus, 1}, {SkillRage, 5}, {SkillLuck, 10}}},
    { 2, {{SkillHaste, 1}, {SkillFocus, 1}, {SkillCure, 1}}},
    { 3, {{SkillSureHit, 10}, {SkillRecover, 5}, {SkillIronWall, 5},
          {SkillRage, 10}, {SkillSupply, 10}, {SkillSoul, 15}}},
    { 4, {{SkillSureHit, 1}, {SkillLuck, 5}, {SkillRage, 10}, {SkillSpirit, 15}}},
    { 5, {{SkillHeal, 1}, {SkillRally, 10}, {SkillSureHit, 5},
          {SkillSureDodge, 1}, {SkillRage, 15}}},
    { 6, {{SkillHaste, 1}, {SkillFocus, 10}, {SkillSureDodge, 1}, {SkillRage, 15}}},
    { 7, {{SkillTransform, 1}, {SkillHaste, 1}, {SkillRecover, 3},
          {SkillSureHit, 10}, {SkillIronWall, 5}, {SkillTaunt, 1}}},
    { 8, {{SkillHaste, 5}, {SkillHeal, 1}, {SkillSureDodge, 1}, {SkillRally, 10}}},
    { 9, {{SkillHaste, 10}, {SkillIronWall, 15}, {SkillTaunt, 15}}},
    {10, {{SkillHaste, 1}, {SkillFocus, 10}, {SkillSureDodge, 1},
          {SkillRage, 15}, {SkillRally, 10}}},
    {11, {{SkillHeal, 5}, {SkillRally, 10}, {SkillDecoy, 15},
          {SkillBreak, 15}, {SkillSureHit, 1}, {SkillEffort, 1}}},
    {17, {{SkillHaste, 1}, {SkillSureHit, 1}, {SkillSureDodge, 1},
          {SkillSpirit, 1}, {SkillRage, 10}, {SkillDecoy, 15}}},
    {18, {{SkillHaste, 1}, {SkillSureHit, 1}, {SkillSureDodge, 1},
          {SkillSpirit, 1}, {SkillRage, 10}, {SkillDecoy, 15}}},
    {19, {{SkillSureHit, 1}, {SkillSureDodge, 1}, {SkillRage, 15}}},
    {20, {{SkillSureHit, 1}, {SkillHeal, 1}}},
    {21, {{SkillSureHit, 1}, {SkillHeal, 1}}},
    {22, {{SkillSureHit, 1}, {SkillSureDodge, 1}, {SkillRage, 15}}},
};

// Keyed by job, not by character, and it needs an entry for each job the leader can have, since
// `leaderSkills` has no fallback. Warrior, Archer and Wizard share the same list for now, so a
// change meant for all three has to be made three times. The number is again the level at which a
// skill is learned: SkillDecoy comes at 15 for four of the jobs, but at 1 for Priest.
const std::map<int, std::vector<SkillSlot>> kLeaderSkills{
    {Warrior, {{SkillHaste, 1}, {SkillSureHit, 1}, {SkillSureDodge, 1},
               {SkillSpirit, 1}, {SkillRage, 10}, {SkillDecoy, 15}}},
    {Archer, {{SkillHaste, 1}, {SkillSureHit, 1}, {SkillSureDodge, 1},
              {SkillSpirit, 1}, {SkillRage, 10}, {SkillDecoy, 15}}},
    {Wizard, {{SkillHaste, 1}, {SkillSureHit, 1}, {SkillSureDodge, 1},
              {SkillSpirit, 1}, {SkillRage, 10}, {SkillDecoy, 15}}},
    {Guardian, {{SkillHaste, 1}, {SkillTaunt, 1}, {SkillRecover, 3},
                {SkillIronWall, 5}, {SkillSureHit, 10}, {SkillDecoy, 15}}},
    {Priest, {{SkillSureDodge, 1}, {SkillCure, 1}, {SkillBreak, 1},
              {SkillDecoy, 1}, {SkillEffort, 1}, {SkillRally, 10}}},
};

// clang-format on

}  // namespace

// Character numbers start at 1 here, places in the array at 0: character 12 is found at place 11.
// Rows must therefore stay in the order of `cast::Character`, without gaps, and the number in the
// first column must match, because the unit takes its own index from it. Character 0, the leader,
// gives −1, which turns into a huge unsigned index, so `at` throws instead of returning a wrong
// row. Shuanghua's class also comes back here for her first form's heihua level, which is 4.
const CharacterRow& characterRow(int character) { return kCharacterRows.at(character - 1); }
// Takes a job, not a character. All five rows carry number 0, so whichever is chosen, the unit
// becomes character 0. A job outside 0 to 4 throws.
const CharacterRow& leaderRow(int job) { return kLeaderRows.at(job); }

// Not every character has skills: 12 to 16 and everyone from 23 on are absent from the map and get
// an empty list. That is why this uses `find`, where `at` would throw. A character added without
// skills thus needs no entry, but a forgotten entry goes unnoticed too.
std::vector<SkillSlot> characterSkills(int character) {
    const auto found = kSkills.find(character);
    return found == kSkills.end() ? std::vector<SkillSlot>() : found->second;
}

// Here a missing job throws, unlike a missing character above. Pass the same job as to
// `leaderRow`, or the leader would get the values of one job and the skills of another.
std::vector<SkillSlot> leaderSkills(int job) { return kLeaderSkills.at(job); }
