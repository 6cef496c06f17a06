/*
 * Keeps the fixed rows of skills and field types and hands them to Rw on request. Both tables are
 * const vectors filled during static initialisation, and getValue assigns them to the shared t_js
 * and t_dm.
 */
#include "game/rws/Rw.h"

namespace {

using enum SkillTarget;
using enum SkillPeriod;

// These fill the reuse column, which ends up in jsReuse.
constexpr bool yes = true;
constexpr bool no = false;

// clang-format off

/// By SkillId.
const std::vector<SkillRow> kSkillRows{
  // name    cost target  period    reuse text
    {"加速",   5, Self,   Round,    no,   "一回合内自身增加3点移动力"},
    {"必中",  25, Self,   Round,    no,   "一回合内自身获得100%命中率"},
    {"必闪",  15, Self,   Attacked, no,   "一次战斗中自身获得100%闪避率"},
    {"集中",  15, Self,   Round,    no,   "一回合内自身增加30%命中率、30%闪避率"},
    {"铁壁",  30, Self,   Round,    no,   "一回合内自身所受伤害减少50%"},
    {"挑衅",  30, Self,   Round,    no,   "一回合内自身激怒所有敌人，让其优先攻击自己"},
    {"幸运",  40, Self,   Attack,   no,   "一次战斗中自身击败敌人后，所获得的金钱奖励翻倍"},
    {"努力",  20, Self,   Attack,   no,   "一次战斗中自身获得的经验值翻倍"},
    {"直击",  30, Self,   Attack,   no,   "一次战斗中无视敌人的防御效果"},
    {"恢复",  20, Self,   Instant,  yes,  "自身恢复一定数量的HP"},
    {"医治",  30, Friend, Instant,  yes,  "指定我方单位恢复一定数量的HP"},
    {"治愈",  40, Friend, Instant,  yes,  "指定我方单位完全恢复HP"},
    {"气合",  40, Self,   Instant,  yes,  "自身增加10点斗气"},
    {"激励",  70, Friend, Instant,  yes,  "指定我方单位增加10点斗气"},
    {"愤怒",  40, Self,   Attack,   no,   "一次战斗中给敌方单位造成2倍伤害"},
    {"破坏",  30, Foe,    Round,    yes,  "一回合内指定敌方单位的防御力下降2倍"},
    {"疑兵",  50, Foe,    Round,    yes,  "一回合内指定敌方单位停止行动"},
    {"变身",   0, Self,   Instant,  yes,  "自身发动变身魔法"},
    {"补给",  40, Friend, Instant,  yes,  "指定我方单位的弹药数和MP值完全恢复"},
    {"魂",    60, Self,   Attack,   no,   "一次战斗中给一个敌方单位造成3倍伤害"},
};

// clang-format on

const std::vector<FieldTypeRow> kFieldTypes{
    {.dmTurns = 5, .dmDefence = 20, .dmColor = 0xFFFFFF},  // 防御法阵
    {.dmTurns = 3, .dmAttack = 20, .dmColor = 0x00FFFF},   // 攻击法阵
};

}  // namespace

// Starts t_zb empty, so it has to run before restoreGame, whose supplies step fills t_zb from the
// slot; run afterwards, it would discard what was loaded.
void Rw::getValue() {
    t_zb.clear();
    t_js = kSkillRows;
    // Row order matters: wpAnim 0 on the weapon 防御法阵 lines up with the first row and 1 on 攻击法阵
    // with the second.
    t_dm = kFieldTypes;
}
