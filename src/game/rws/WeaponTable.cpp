/*
 * Builds the list of weapons that a character, or the leader by job, begins with. Constant tables
 * hold the rows of many owners together; characterWeapons picks a table by form, leaderWeapons has
 * one of its own, and both let rowsOf walk the chosen table and turn each matching entry into a
 * WeaponRow through fresh. Every call returns a new vector, so spending ammo or editing a row in
 * the result leaves the tables as they were. An owner without rows gets an empty vector, not an
 * error.
 */
#include <span>

#include "game/rws/CharacterTable.h"

namespace {

using enum WeaponKind;
using enum WeaponSubtype;

/// A `WeaponRow` as the tables write it.
struct Entry {
    // Matched by plain equality in rowsOf. Since a lookup reads a single table, a job and a
    // character may share a number without their rows getting mixed.
    int owner;  ///< A character or, for the leader, a job.
    // Points at a string literal, which lives as long as the program; fresh makes the std::string
    // from it.
    const char* name;
    // Healing rows do carry a number here, such as 800 for the one of Priest, while the 补给 row and
    // the two field rows leave it empty.
    std::optional<int> power;
    // The lower bound comes first: {5, 8} gives min 5 and max 8. Nothing here checks or swaps the
    // two.
    Range range;
    // Ammo is a single number because a weapon starts full. An empty column differs from 0: a hit
    // of 0 is a value that is present, while the field rows have none. All four share one type, so
    // two numbers written in the wrong order still compile; check a new row against the column
    // heads.
    std::optional<int> ammo, pp, dq, hit;
    bool afterMove;
    // WholeRange, Burst and Band make isMap true for the finished row, which also takes it out of
    // isOrdinary.
    WeaponShape shape;
    // On a Field row this number selects the kind of field, so 0 and 1 there have nothing to do
    // with the animation numbers of the attack rows.
    std::optional<int> anim;
    WeaponKind kind;
    // The one member with a default. It stands last so that a row may end after its kind, as most
    // rows do.
    WeaponSubtype subtype = None;
};

constexpr bool yes = true;
constexpr bool no = false;
// Lets one short mark leave any of the optional columns empty. Writing 0 in its place changes the
// meaning: an ammo of 0 becomes a counter at 0 of 0, whereas an empty ammo means unlimited.
constexpr std::nullopt_t _ = std::nullopt;

// Size keeps its default of 0, which has no meaning for a single target.
constexpr WeaponShape one{WeaponShape::Single};
// Needs no size either, because the weapon's own range decides who is struck: 火炎弹 with {1, 5}
// covers the hostiles from 1 to 5.
constexpr WeaponShape all{WeaponShape::WholeRange};
// The radius lands in size, so burst(2) reaches everyone up to 2 steps from the centre.
constexpr WeaponShape burst(int radius) { return {WeaponShape::Burst, radius}; }
// Takes the half-width, not the full width: band(0) is a strip one cell wide, and band(2) spans 2
// + 1 + 2 = 5 cells.
constexpr WeaponShape band(int halfWidth) { return {WeaponShape::Band, halfWidth}; }

// An owner's order matters: it settles where rows of equal power end up, and a support or field row
// must come first, where the command menu looks for it. "moved": usable after moving.

// clang-format off

constexpr Entry kLeaderWeapons[] = {
  //           name        power range   ammo  PP   dq  hit moved shape    anim kind
    {Warrior,  "重击",     1300, {1, 1},   _,  _,   _,  20, yes,  one,       2, Physical, Melee},
    {Warrior,  "雷神剑",   1500, {1, 2},   _,  5, 100,  50, yes,  one,      64, Physical},
    {Warrior,  "雷神之锤", 2200, {1, 1},   _, 30, 110,   0, yes,  one,      58, Physical},

    {Archer,   "格斗",     1300, {1, 1},   _,  _,   _,  20, yes,  one,       2, Physical, Melee},
    {Archer,   "雷神枪",   1600, {1, 5},   8,  _, 100,  10, no,   one,      50, Physical},
    {Archer,   "雷神炮",   2100, {1, 8},   3, 60, 105,  10, no,   band(0),  60, Physical},

    {Wizard,   "绞杀",     1300, {1, 1},   _,  _,   _,  20, yes,  one,       2, Physical, Melee},
    {Wizard,   "闪电光波", 1400, {2, 6},   _, 20, 100, -10, no,   one,      61, Magic},
    {Wizard,   "雷神之光", 1800, {1, 5},   5,  _, 120,   0, no,   one,      59, Magic},

    {Guardian, "盾击",     1300, {1, 1},   _,  _,   _,  20, yes,  one,       2, Physical, Melee},
    {Guardian, "振荡波",   1500, {1, 2},   _, 10, 100,  10, yes,  one,      62, Physical},

    {Priest,   "医治",      800, {1, 4},   _, 10,   _,   0, no,   one,       _, Support, Heal},
    {Priest,   "雷神杖",   1400, {1, 3},   8,  _, 100,  10, yes,  one,      67, Magic},
    {Priest,   "挥击",     1300, {1, 1},   _,  _,   _,  20, yes,  one,       2, Physical, Melee},
};

// Rows for the characters 1 to 40 in any form but the second. The same name may stand under
// several owners with different numbers, as 格斗 does with 1500 for 4 and 1100 for 5, so a change to
// one row does not reach the others. Owner 1 shows why order within an owner counts: 火箭 and 火炎弹
// both have power 1600, and their places here break the tie. Owners 2, 8, 9, 11, 20, 21 and 40
// open with their support or field row; a new weapon for them goes below it.
constexpr Entry kWeapons[] = {
  //     name           power range   ammo  PP   dq  hit moved shape     anim kind
    {1,  "火刃",        1000, {1, 1},   _,  _, 100,  20, yes,  one,       15, Magic, Fire},
    {1,  "火球",        1300, {2, 8},   _, 50, 100,  10, no,   one,       14, Magic, Fire},
    {1,  "火箭",        1600, {1, 5},   _, 20, 100,   0, no,   one,        4, Magic, Fire},
    {1,  "火炎弹",      1600, {1, 5},   _, 60, 110,  10, yes,  all,       40, Magic, Fire},

    {2,  "医治",        1000, {1, 3},   _,  _,   _,   0, no,   one,        _, Support, Heal},
    {2,  "冰锥",        1500, {2, 4},  10,  _, 100,  10, no,   one,       39, Magic},
    {2,  "格斗",        1200, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},

    {3,  "格斗",        1200, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {3,  "毒荆棘",      1300, {1, 1},   _,  5, 100,  10, yes,  one,       33, Magic},
    {3,  "镇魂曲",      1800, {1, 3},   _, 20, 100,  10, yes,  one,       23, Magic},
    {3,  "超级火龙果",  1400, {2, 4},  10,  _, 100, -10, no,   one,       44, Magic},

    {4,  "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {4,  "冲锋枪",      1300, {1, 3},  15,  _, 100,  10, yes,  one,       20, Physical},
    {4,  "榴弹炮改",    1500, {5, 8},   6,  _, 100,  10, no,   burst(2),  57, Physical},
    {4,  "双管激光炮",  2400, {1, 5},   _, 60, 120,   0, no,   band(2),   37, Physical},

    {5,  "格斗",        1100, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {5,  "足球炸弹",    1500, {2, 5},   6,  _, 100,  10, no,   one,        7, Physical},
    {5,  "足球炸弹MAX", 1800, {3, 6},   3, 60, 110,  10, no,   burst(2),   8, Physical},
    {5,  "魔球",        1400, {2, 4},   6, 10, 100,   0, no,   one,        9, Magic},

    {6,  "召唤萝卜君",  1000, {2, 5},   8,  _, 100,  10, no,   one,       47, Magic},
    {6,  "格斗",        1100, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {6,  "无影拳",      1700, {1, 1},   _, 10, 100,  20, yes,  one,       65, Physical},
    {6,  "飞毛腿",      1800, {1, 3},   _, 30, 100, -10, yes,  one,       66, Physical},

    {7,  "格斗",        1300, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {7,  "铁山拳",      1600, {1, 1},   _, 10, 100,  10, yes,  one,       41, Physical},
    {7,  "地爆",        1600, {1, 1},   _, 40, 110, -10, yes,  all,       42, Physical},

    {8,  "补给",           _, {1, 1},   _, 40,   _,   0, no,   one,        _, Support, Supply},
    {8,  "格斗",         900, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {8,  "魔笛",        1500, {1, 5},   8,  _, 100,  30, no,   one,       23, Magic},

    {9,  "防御法阵",       _, {1, 5},   _, 60, 100,   _, no,   all,        0, Field},
    {9,  "格斗",        1300, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {9,  "僵尸触手",    1900, {1, 1},   _, 10, 100,  10, yes,  one,       43, Physical},
    {9,  "毒雾",        1600, {1, 2},   8,  _, 100,  30, yes,  one,       52, Physical},
    {9,  "毒气弹",      1300, {2, 4},   6,  _, 100, -10, no,   one,        1, Physical},

    {10, "召唤萝卜君",  1200, {2, 5},   8,  _, 100,  10, no,   one,       47, Magic},
    {10, "格斗",        1200, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {10, "无影踢",      1600, {1, 1},   _, 10, 100,  30, yes,  one,       45, Physical},
    {10, "烈焰无影踢",  1900, {1, 3},   _, 30, 100,   0, yes,  one,       46, Magic},

    {11, "攻击法阵",       _, {1, 5},   _, 60, 100,   _, no,   burst(2),   1, Field},
    {11, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {11, "流星",        2000, {4, 8},   6,  _, 100,   0, no,   one,       25, Physical},
    {11, "流星雨",      2200, {4, 8},   3,  _, 130,   0, no,   burst(2),  26, Physical},

    {12, "格斗",        1500, {1, 1},   _,  _, 100,  20, yes,  one,        2, Physical, Melee},
    {12, "冰箭",        2000, {1, 5},   _,  5, 100,   0, no,   one,        5, Magic},
    {12, "冰箭MAX",     3000, {1, 5},   _, 30, 120,   0, no,   all,       38, Magic},

    {13, "鬼刃",        2000, {1, 1},   _, 10, 100,  10, yes,  one,       16, Magic},
    {13, "挥击",        1600, {1, 1},   _,  _, 100, -10, yes,  one,        2, Physical, Melee},
    {13, "死亡气息",    2000, {2, 4},   _, 30, 100,  10, no,   one,       19, Magic},

    {14, "格斗",        1300, {1, 1},   _,  _, 100,  20, no,   one,        2, Physical},
    {14, "爪牙",        2400, {1, 2},   _, 10, 100,  10, yes,  one,       43, Physical},
    {14, "召唤JJ君",    1500, {2, 5},   8,  _, 100,  10, no,   one,       54, Magic},

    {15, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {15, "巨斧",        2200, {1, 3},   _,  5, 100,  10, yes,  one,       53, Physical, Melee},
    {15, "死亡气息",    1900, {2, 6},   _, 10, 100,   0, no,   one,       19, Magic},
    {15, "死亡空间",    2000, {2, 4},   _, 40, 110, -10, no,   burst(1),  24, Magic},

    {16, "触手",        1800, {1, 1},   _,  _, 100,  10, yes,  one,       43, Physical},
    {16, "虫洞",        1500, {1, 5},  20,  _, 100,  10, no,   one,       17, Magic},
    {16, "虫洞MAX",     1500, {1, 2},  10,  _, 110,  10, no,   all,       18, Magic},

    {17, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {17, "死亡禁区",    1500, {2, 6},   _, 10, 100,  10, no,   one,       35, Magic},
    {17, "死亡禁区MAX", 2100, {1, 5},   _, 50, 120,  10, no,   all,       36, Magic},
    {17, "封杀",        1600, {1, 3},  10,  _, 100,  10, yes,  one,       34, Magic},

    {18, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {18, "冲锋枪",      1300, {1, 3},  10,  _, 100,  10, yes,  one,       20, Physical},
    {18, "轻机枪",      1600, {2, 5},   6,  _, 100,   0, no,   one,       21, Physical},
    {18, "重机枪",      1900, {2, 6},   6,  _, 100, -10, no,   one,       22, Physical},
    {18, "激光炮",      2000, {1, 8},   2,  _, 110, -10, no,   band(0),    6, Physical},

    {19, "菜刀",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {19, "番茄炸弹",    1700, {2, 5},  10,  _, 100,  10, no,   one,       28, Magic},
    {19, "番茄机关炮",  1900, {2, 6},   6,  _, 105,  10, no,   one,       32, Magic},

    {20, "医治",        1000, {1, 3},   _, 10,   _,   0, no,   one,        _, Support, Heal},
    {20, "格斗",        1300, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {20, "樱桃机关炮",  1700, {2, 6},   _, 20, 105,  10, no,   one,       32, Magic},

    {21, "医治",         500, {1, 5},   _, 10,   _,   0, no,   one,        _, Support, Heal},
    {21, "格斗",        1300, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {21, "樱桃机关炮",  1700, {2, 6},   _, 20, 105,  10, no,   one,       32, Magic},

    {22, "格斗",        1300, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {22, "大冰锥",      1500, {2, 6},   5,  _, 100,  10, no,   one,       39, Magic},
    {22, "冰柱MAX",     1800, {1, 2},   3, 50, 105,  10, yes,  all,       13, Magic, Water},
    {22, "冰柱",        1600, {2, 3},   _, 30, 100,  10, yes,  one,       12, Magic, Water},

    {23, "格斗",        1300, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {23, "草莓炸弹",    1800, {2, 6},  10,  _, 100,  10, no,   one,       30, Magic},
    {23, "青柠檬飞轮",  2200, {1, 5},   8,  _, 100,  10, no,   one,       63, Magic},
    {23, "西瓜炸弹",    2500, {1, 3},   5,  _, 100,  20, yes,  one,       10, Physical},

    {24, "格斗",        1300, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {24, "草莓炸弹",    1800, {2, 6},  10,  _, 100,  10, no,   one,       30, Magic},
    {24, "新奇士飞轮",  2200, {1, 5},   8,  _, 100,  10, no,   one,       29, Magic},

    {25, "恶魔飞斧",     800, {1, 5},  10,  _, 100, -10, no,   one,       48, Physical},
    {25, "恶魔爪牙",    1000, {1, 1},   _,  _, 100,  10, yes,  one,       43, Physical},

    {26, "恶魔飞斧",     800, {1, 5},  10,  _, 100, -10, no,   one,       48, Physical},
    {26, "恶魔爪牙",    1000, {1, 1},   _,  _, 100,  10, yes,  one,       43, Physical},
    {26, "恶魔飞镰",    1500, {1, 5},  10,  _, 100, -15, no,   one,       49, Physical},

    {27, "恶魔飞斧",    1000, {1, 5},  10,  _, 100, -10, no,   one,       48, Physical},
    {27, "恶魔爪牙",    1200, {1, 1},   _,  _, 100,  10, yes,  one,       43, Physical},
    {27, "恶魔飞镰",    1600, {1, 5},  10,  _, 100, -15, no,   one,       49, Physical},
    {27, "魔王拳",      1900, {1, 2},   _, 20, 100,  10, yes,  one,       43, Physical},

    {28, "蝙蝠獠牙",     900, {1, 1},   _,  _, 100,  10, yes,  one,       43, Physical},
    {28, "次声波",      1500, {1, 3},   _, 10, 100,  30, yes,  one,       23, Physical},

    {29, "蝙蝠獠牙",    1100, {1, 1},   _,  _, 100,  10, yes,  one,       43, Physical},
    {29, "次声波",      1700, {1, 3},   _, 10, 100,  30, yes,  one,       23, Physical},
    {29, "血祭",        1900, {1, 1},   _, 10, 100,  10, yes,  one,       43, Physical},

    {30, "格斗",        1000, {1, 1},   _,  _, 100,  20, yes,  one,       43, Physical},
    {30, "妖精旋律",    1300, {1, 4},   _, 10, 100,  10, no,   one,       23, Magic},

    {31, "格斗",        1000, {1, 1},   _,  _, 100,  20, yes,  one,       43, Physical},
    {31, "妖精旋律",    1600, {5, 8},   _, 10, 100,  10, no,   one,       23, Magic},

    {32, "格斗",        1000, {1, 1},   _,  _, 100,  20, yes,  one,       43, Physical},
    {32, "妖精旋律",    1600, {1, 5},   _, 10, 100,  10, no,   one,       23, Magic},
    {32, "死亡旋律",    2000, {2, 4},   _, 20, 100,   0, no,   one,       23, Magic},

    {33, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {33, "冲锋枪",      1300, {1, 3},  15,  _, 100,  10, yes,  one,       20, Physical},
    {33, "轻机枪",      1500, {2, 5},   6,  _, 100,   0, no,   one,       21, Physical},

    {34, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {34, "冲锋枪",      1300, {1, 3},  15,  _, 100,  10, yes,  one,       20, Physical},
    {34, "榴弹炮",      1300, {5, 8},  10,  _, 100,  10, no,   burst(1),  57, Physical},

    {35, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {35, "冲锋枪",      1300, {1, 3},  15,  _, 100,  10, yes,  one,       20, Physical},
    {35, "小型导弹",    1800, {2, 5},   8,  _, 100,  30, no,   one,       11, Physical},

    {36, "格斗",        1200, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {36, "巨斧",        1900, {1, 3},   _,  5, 100,  10, yes,  one,        2, Physical, Melee},
    {36, "死亡气息",    1600, {2, 6},   _, 10, 100,   0, no,   one,       19, Magic},

    {37, "暗影之吻",    1500, {1, 1},   _,  _,   _,  50, yes,  one,        2, Physical},
    {37, "大触手",      2000, {1, 2},   _, 10, 100,   0, yes,  one,       43, Physical, Melee},

    {38, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {38, "冲锋枪",      1300, {1, 3},  15,  _, 100,  10, yes,  one,       20, Physical},
    {38, "轻机枪",      1500, {2, 5},   6,  _, 100,   0, no,   one,       21, Physical},

    {39, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {39, "冲锋枪",      1300, {1, 3},  15,  _, 100,  10, yes,  one,       20, Physical},
    {39, "榴弹炮",      1300, {5, 8},  10,  _, 100,  10, no,   burst(1),  57, Physical},

    {40, "医治",        1000, {1, 5},   _, 10,   _,   0, no,   one,        _, Support, Heal},
    {40, "格斗",        1500, {1, 1},   _,  _,   _,  20, yes,  one,        2, Physical, Melee},
    {40, "冲锋枪",      1300, {1, 3},  15,  _, 100,   0, yes,  one,       20, Physical},
};

// These rows replace the ones in kWeapons and are not added to them, so a weapon that should
// survive the change of form must be repeated here. Owner 12 repeats all three of its weapons, and
// the sole difference is that 冰箭 and 冰箭MAX reach 8 instead of 5. Owner 7 loses 格斗, 铁山拳 and 地爆 and
// gets two weaker weapons. No other owner has rows here.
constexpr Entry kSecondFormWeapons[] = {
  //     name       power range   ammo  PP   dq hit moved shape anim kind
    {7,  "巨吻",     250, {1, 1},   _,  _,   _, 50, yes,  one,    2, Physical},
    {7,  "巨爪",     500, {1, 1},   _, 10, 100,  0, yes,  one,    2, Physical, Melee},

    {12, "格斗",    1500, {1, 1},   _,  _, 100, 20, yes,  one,    2, Physical, Melee},
    {12, "冰箭",    2000, {1, 8},   _,  5, 100,  0, no,   one,    5, Magic},
    {12, "冰箭MAX", 3000, {1, 8},   _, 30, 120,  0, no,   all,   38, Magic},
};

// clang-format on

WeaponRow fresh(const Entry& entry) {
    // The designated initialisers must follow the order in which WeaponRow declares its members,
    // or the code stops compiling. Ammo is tested for presence, not for being above zero: 15
    // becomes a counter with current 15 and max 15, and an empty column stays empty, which keeps
    // the weapon unlimited.
    return {
        .wpName = entry.name,
        .wpPower = entry.power,
        .wpRange = entry.range,
        .wpAmmo = entry.ammo ? std::optional(Ammo{*entry.ammo, *entry.ammo}) : std::nullopt,
        .wpPp = entry.pp,
        .wpDq = entry.dq,
        .wpHit = entry.hit,
        .wpAfterMove = entry.afterMove,
        .wpMap = entry.shape,
        .wpKind = entry.kind,
        .subtype = entry.subtype,
        .wpAnim = entry.anim,
    };
}

// Takes a span so that arrays of different lengths can share the loop. For owner 2 in kWeapons it
// returns 医治, 冰锥 and 格斗, in that order.
std::vector<WeaponRow> rowsOf(int owner, std::span<const Entry> table) {
    std::vector<WeaponRow> rows;
    // Runs to the end of the table instead of stopping after the owner's first block, so rows of
    // one owner would be found even if they were not adjacent.
    for (const Entry& entry : table) {
        // Appending without any sorting is what carries the table's order over to the result.
        if (entry.owner == owner) rows.push_back(fresh(entry));
    }
    return rows;
}

}  // namespace

// Only the value 2 selects the second table; 1 and any other number use the first. There is no
// fallback between them: character 12 in form 2 gets three rows, but character 5 in form 2 gets an
// empty vector although kWeapons has four for it.
std::vector<WeaponRow> characterWeapons(int character, int form) {
    return form == 2 ? rowsOf(character, kSecondFormWeapons) : rowsOf(character, kWeapons);
}

// Jobs have no second table, so no form is asked for. Guardian gets two rows and each of the other
// jobs three.
std::vector<WeaponRow> leaderWeapons(int job) { return rowsOf(job, kLeaderWeapons); }
