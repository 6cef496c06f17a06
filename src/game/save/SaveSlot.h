#pragma once

#include <memory>
#include <optional>

#include "game/Common.h"
#include "game/maps/Terrain.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"

/// One unit in a slot: the fields of `Rw`, by the same names, that its character and `setValue`
/// cannot give back.
struct UnitRecord {
    int index = 0;
    int ztt = 1;
    AiAttackCode ai_attack = AiAttackSeek;
    int ai_fanji = 1;
    AiMoveCode ai_move = AiMove;
    std::vector<AttackAim> s_attack_aim, attack_aim;
    std::vector<MoveAim> s_move_aim, move_aim;
    int group = -1;
    SideCode zu_name = SideNone;
    int zu_index = -1;
    bool haveAction = false;
    int bianShen = 0;
    std::vector<WeaponRow> wp;
    std::vector<bool> b_js;
    std::vector<SkillId> now_js;
    int b_speed = 0;
    int dlg = 0, heihua = 0, didang = 0, fenshen = 0, qianli = 0;
    bool fly = false, canFly = false;
    std::array<int, 8> wp_lv{};
    std::optional<std::array<int, 8>> wp_index;  ///< None: the character's own order.
    std::array<int, 3> zb{};
    std::vector<int> zlp;
    int level = 1, exp = 0, dq = 100;
    int px = -1, py = -1;
    int hp = 0, mp = 0, jsp = 0;
    UnitState zt = UnitAlive;
    int page = 0;

    static UnitRecord of(const Rw& unit);

    Cell cell() const { return {py, px}; }
};
using UnitRecords = std::vector<UnitRecord>;

/// The whole state of a campaign and its battle, under the names of the statics that it is taken
/// from. `{}` is an empty slot.
struct SaveSlot {
    /// The pre-battle snapshot; null in that snapshot itself.
    std::shared_ptr<const SaveSlot> ss;
    std::string b_d;  ///< When it was saved.
    bool saved = false;

    int t_round = 0, t_kill = 0, t_die = 0, t_loaded = 0, t_score = 0;
    int kill = 0, die = 0, score = 0;
    int num = 0;
    int sendRw = 0;
    int nowStage = 0;
    std::string nowStageName, gameStageName;
    int gameStage = 0;
    bool fb = false, mota = false, xzc = false;
    int money = 0;
    int round = 1;

    Objective t_aim;
    int t_page = 1, nowPage = 0;
    decltype(Plot::re) re;
    std::vector<ShuodeRow> shuode;

    // The stage object's. The last three are missing before the first battle.
    std::optional<std::vector<BoxRow>> box;  ///< None: as the stage builds them.
    std::optional<int> t_box;
    std::optional<std::vector<LockRow>> lock;
    std::optional<int> key;

    std::optional<std::vector<EquipmentRow>> all_zb;  ///< None: the templates stay as they are.
    std::vector<EquipmentRow> t_zb;
    int leaderJob = 0;
    std::array<int, 4> cl{};  ///< Counts by material.
    int em_lv = 1, em_rcq = 0;

    int aim = Plot::NoEvent;
    DoneMarks aim_done, round_done, FB_aim_done, FB_round_done, XZC_aim_done, XZC_round_done;

    std::vector<FieldRow> s_dm;
    std::vector<int> sp_arr;
    UnitRecords t_rw;
    UnitRecords pl, mc, pp, mmc;  ///< The player's units, enemies, allies and the third force.
    UnitRecords die_arr;

    // Only in the exploration snapshot: where the walker stood, and the enemy it touched.
    std::optional<int> pl_px;
    std::optional<int> pl_py;
    int rw_index = -1;
    int rw_px = -1;
    int rw_py = -1;

    const UnitRecords& side(SideCode code) const {
        return code == SidePlayer ? pl : code == SideEnemy ? mc : code == SideAlly ? pp : mmc;
    }
};
