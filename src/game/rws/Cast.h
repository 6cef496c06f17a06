#pragma once

/// The names by which the tables and the rules call characters and things.
namespace cast {

enum Character : int {
    // The party.
    Yunche,   ///< 云澈, the leader.
    Danruo,   ///< 丹若
    Bailu,    ///< 白露
    Qiangge,  ///< 蔷歌
    Tielan,   ///< 铁岚
    Ayue,     ///< 阿跃
    Xiaoman,  ///< 小满
    Dundun,   ///< 墩墩
    Diya,     ///< 笛芽
    Motai,    ///< 墨苔
    Jingzhe,  ///< 惊蛰
    Xingyao,  ///< 星遥

    // The lady of the island, her household and her rivals.
    Shuanghua,  ///< 霜华
    Yexun,      ///< 夜巡
    Chizhao,    ///< 赤爪
    Jiangluo,   ///< 绛罗
    Youwo,      ///< 幽涡

    // The militia's officers.
    Yuezheng,  ///< 岳峥
    Feisun,    ///< 飞隼

    // The people of 双叶镇.
    Zhuguo,    ///< 朱果
    Yingzhu,   ///< 樱珠
    Yingyu,    ///< 樱玉
    Xuemei,    ///< 雪莓
    Qingning,  ///< 青柠
    Chengxia,  ///< 橙夏

    // The rank and file.
    Imp,
    Devil,
    DemonLord,
    Bat,
    VampireBat,
    Fairy,
    BigFairy,
    FairyQueen,
    Soldier,
    Gunner,
    Commando,
    Shade,
    Brute,
    UndeadSoldier,
    UndeadGunner,
    Medic,
};

inline constexpr Character kLeader = Yunche;

/// Rows of `Game::all_zb`.
enum Gear : int {
    SmallShield = 0,
    LargeShield = 1,
    FlyingDevice = 8,
    LeatherCap = 9,
    SteelHelmet = 10,
    LeatherShoes = 11,
    WarBoots = 12,
    MagicWheel = 13,
    EmperorHat = 14,
    EmperorShield = 15,
    EmperorBoots = 16,
    KnightHelmet = 17,
    KnightShield = 18,
    KnightBoots = 19,
    QueenHat = 20,
    QueenShield = 21,
    QueenBoots = 22,
    EmblemOfAuthority = 23,
    EmblemOfLuxury = 24,
    EmblemOfNobility = 25,
    PenanceBand = 26,
    PenanceRing = 27,
    PenanceAnklet = 28,
};

/// Rows of `Produce::cl`.
enum Material : int { Wood, Fur, Ore, Gem };

}  // namespace cast
