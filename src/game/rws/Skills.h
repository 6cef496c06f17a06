#pragma once

#include <string>

#include "platform/Color.h"

enum SkillId {
    SkillHaste,      ///< 加速
    SkillSureHit,    ///< 必中
    SkillSureDodge,  ///< 必闪
    SkillFocus,      ///< 集中
    SkillIronWall,   ///< 铁壁
    SkillTaunt,      ///< 挑衅
    SkillLuck,       ///< 幸运
    SkillEffort,     ///< 努力
    SkillPierce,     ///< 直击
    SkillRecover,    ///< 恢复
    SkillHeal,       ///< 医治
    SkillCure,       ///< 治愈
    SkillSpirit,     ///< 气合
    SkillRally,      ///< 激励
    SkillRage,       ///< 愤怒
    SkillBreak,      ///< 破坏
    SkillDecoy,      ///< 疑兵
    SkillTransform,  ///< 变身
    SkillSupply,     ///< 补给
    SkillSoul,       ///< 魂
    kSkillCount
};

/// 本体, 我方个体, 敌方个体.
enum class SkillTarget { Self, Friend, Foe };
/// What ends a skill: 回合, 攻击, 被攻击, 立即.
enum class SkillPeriod { Round, Attack, Attacked, Instant };

struct SkillRow {
    std::string jsName;
    int jsCost = 0;
    SkillTarget jsTarget{};
    SkillPeriod jsPeriod{};
    bool jsReuse = false;  ///< May be cast again before its period is over.
    std::string jsText;
};

/// A skill that a character learns.
struct SkillSlot {
    SkillId skill{};
    int unlockLevel = 1;
};

/// What a field does for the player's camp inside it.
struct FieldTypeRow {
    int dmTurns = 0;
    int dmSide = 1;  ///< Only shown: 1 for the own army.
    int dmMove = 0;  ///< Only shown.
    int dmHit = 0;
    int dmEvade = 0;
    int dmAttack = 0;   ///< Percent.
    int dmDefence = 0;  ///< Percent.
    platform::Color dmColor = 0;
};
