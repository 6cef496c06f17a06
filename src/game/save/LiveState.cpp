/*
 * Copies the running game into a SaveSlot and back again. The pair functions list matching fields
 * once and receive the direction as their copy argument, so one new line there serves both saving
 * and loading. Units go through UnitRecord: captureGame turns each list into records, and
 * restoreGame builds units from them again. Loading follows a fixed order, with the shared values
 * and supplies first, then the roster, then the sides, whose player units are looked up in that
 * roster. The open stage is put back separately, by restoreStage.
 */
#include "game/save/LiveState.h"

#include <algorithm>

#include "game/Main.h"
#include "game/table/Produce.h"
#include "game/table/Rw_list.h"

namespace {

// The slot's field is the first argument in both directions; only the side being written changes.
// The const on the other side makes capturing into a const slot a compile error.
constexpr auto kCapture = [](auto& kept, const auto& live) { kept = live; };
constexpr auto kRestore = [](const auto& kept, auto& live) { live = kept; };

/// Calls `copy(kept, live)` for each value that a slot keeps just as the game holds it.
void pairGameValues(auto& slot, auto copy) {
    copy(slot.t_round, Game::t_round);
    copy(slot.t_kill, Game::t_kill);
    copy(slot.t_die, Game::t_die);
    copy(slot.t_loaded, Game::t_loaded);
    copy(slot.t_score, Game::t_score);
    copy(slot.kill, Game::kill);
    copy(slot.die, Game::die);
    copy(slot.score, Game::score);
    copy(slot.num, Game::num);
    copy(slot.sendRw, Rw_list::sendRw);
    copy(slot.nowStage, Game::nowStage);
    copy(slot.nowStageName, Game::nowStageName);
    copy(slot.gameStageName, Game::gameStageName);
    copy(slot.gameStage, Game::gameStage);
    copy(slot.fb, Game::fb);
    copy(slot.mota, Game::mota);
    copy(slot.xzc, Game::xzc);
    copy(slot.round, Main::round);
    copy(slot.t_aim, Plot::t_aim);
    copy(slot.t_page, Plot::t_page);
    copy(slot.nowPage, Plot::nowPage);
    copy(slot.re, Plot::re);
    copy(slot.shuode, Plot::shuode);
    copy(slot.leaderJob, Rw::leaderJob);
    copy(slot.em_lv, Plot::em_lv);
    copy(slot.em_rcq, Plot::em_rcq);
    copy(slot.aim, Plot::aim);
    copy(slot.s_dm, Main::s_dm);
    copy(slot.sp_arr, Main::sp_arr);
}

void pairDoneMarks(auto& slot, auto copy) {
    copy(slot.aim_done, Plot::aim_done);
    copy(slot.round_done, Plot::round_done);
    copy(slot.FB_aim_done, Plot::FB_aim_done);
    copy(slot.FB_round_done, Plot::FB_round_done);
    copy(slot.XZC_aim_done, Plot::XZC_aim_done);
    copy(slot.XZC_round_done, Plot::XZC_round_done);
}

void pairSupplies(auto& slot, auto copy) {
    copy(slot.money, Game::money);
    copy(slot.t_zb, Rw::t_zb);
    // The slot's size sets the bound, so Produce::cl needs at least as many entries. Of each entry
    // only clCount travels; the rest stays as the game has it.
    for (size_t material = 0; material < slot.cl.size(); ++material) {
        copy(slot.cl[material], Produce::cl[material].clCount);
    }
}

/// The values of a unit that `setValue` leaves alone.
void pairUnitValues(auto& record, auto& unit, auto copy) {
    copy(record.ztt, unit.ztt);
    copy(record.ai_attack, unit.ai_attack);
    copy(record.ai_fanji, unit.ai_fanji);
    copy(record.ai_move, unit.ai_move);
    copy(record.s_attack_aim, unit.s_attack_aim);
    copy(record.attack_aim, unit.attack_aim);
    copy(record.s_move_aim, unit.s_move_aim);
    copy(record.move_aim, unit.move_aim);
    copy(record.group, unit.group);
    copy(record.zu_name, unit.zu_name);
    copy(record.zu_index, unit.zu_index);
    copy(record.haveAction, unit.haveAction);
    copy(record.wp, unit.wp);
    copy(record.b_js, unit.b_js);
    copy(record.now_js, unit.now_js);
    copy(record.b_speed, unit.b_speed);
    copy(record.dlg, unit.dlg);
    copy(record.heihua, unit.heihua);
    copy(record.didang, unit.didang);
    copy(record.fenshen, unit.fenshen);
    copy(record.qianli, unit.qianli);
    copy(record.wp_lv, unit.wp_lv);
    copy(record.zb, unit.zb);
    copy(record.zlp, unit.zlp);
    copy(record.level, unit.level);
    copy(record.exp, unit.exp);
    copy(record.dq, unit.dq);
    copy(record.px, unit.px);
    copy(record.py, unit.py);
    copy(record.zt, unit.zt);
    copy(record.page, unit.page);
}

/// Those that it may change, so a load puts them back after it.
void pairUnitCondition(auto& record, auto& unit, auto copy) {
    copy(record.fly, unit.fly);
    copy(record.canFly, unit.canFly);
    copy(record.hp, unit.hp);
    copy(record.mp, unit.mp);
    copy(record.jsp, unit.jsp);
}

void captureMarks(DoneMarks& kept, const DoneMarks& live) {
    // A slot holds marks by position, which leaves none for the negative events.
    for (size_t stage = 0; stage < live.size(); ++stage) {
        // The marks are ordered, so starting at lower_bound(0) drops just the negative ones: -2, 0
        // and 3 are kept as 0 and 3.
        kept[stage] = {live[stage].lower_bound(0), live[stage].end()};
    }
}

void captureStage(SaveSlot& slot) {
    slot.box.emplace();
    if (!Main::plotMC) return;
    const Plot& stage = Main::plot();
    slot.box = stage.box;
    slot.t_box = stage.t_box;
    slot.lock = stage.lock;
    slot.key = stage.key;
}

UnitRecords recordsOf(const Units& units) {
    UnitRecords records;
    records.reserve(units.size());
    for (const Ref<Rw>& unit : units) records.push_back(UnitRecord::of(*unit));
    return records;
}

/// Adds the recorded unit to its list before working out its values: only a character that is in
/// the roster finds its equipment in the storage.
Rw& restoreUnit(const UnitRecord& record, Units& list) {
    // Refers to the unit itself and not to its place in the list, so it stays valid when the list
    // grows.
    Rw& unit = *list.emplace_back(Rw::create(record.index));
    // While it is still fresh, the change of form gives it that form's name, lines and base stats.
    if (record.bianShen == 2) unit.changeForm(2);
    pairUnitValues(record, unit, kRestore);
    // A record without this value leaves the one that the new unit already has.
    if (record.wp_index) unit.wp_index = *record.wp_index;
    // A record has no `zyj`, which the wave challenge lowers for its enemies.
    if (Plot::inWaveChallenge() && &list == &Main::mc_arr) {
        // A cap, not an assignment: 3 becomes 1, while 0 stays 0.
        unit.zyj = std::min(unit.zyj, 1);
    }
    unit.setValue();
    pairUnitCondition(record, unit, kRestore);
    return unit;
}

void restoreUnits(const UnitRecords& records, Units& list) {
    list.clear();
    for (const UnitRecord& record : records) restoreUnit(record, list);
}

void restoreSide(const UnitRecords& records, SideCode side) {
    Units& list = Main::side(side);
    list.clear();
    for (const UnitRecord& record : records) {
        // A player unit that is in the roster is shared with it, so later changes show in both
        // lists. Its values then come from the roster's record, and the side's own record supplies
        // just the index. A unit that is not found, or belongs to another side, is built from its
        // record.
        Rw* member = side == SidePlayer ? Rw::findIn(Rw::t_rw, record.index) : nullptr;
        Rw& unit = member ? *list.emplace_back(member) : restoreUnit(record, list);
        // Runs for shared and new units alike, overriding the zu_name that a record brought along.
        unit.zu_name = side;
    }
}

}  // namespace

// These three fields stay out of the pair functions because loading them takes more than a copy:
// index goes to Rw::create, bianShen leads to changeForm, and wp_index may be missing.
UnitRecord UnitRecord::of(const Rw& unit) {
    UnitRecord record;
    record.index = unit.index;
    record.bianShen = unit.bianShen;
    record.wp_index = unit.wp_index;
    pairUnitValues(record, unit, kCapture);
    pairUnitCondition(record, unit, kCapture);
    return record;
}

void captureParty(SaveSlot& slot) {
    pairSupplies(slot, kCapture);
    slot.t_rw = recordsOf(Rw::t_rw);
}

void captureGame(SaveSlot& slot) {
    pairGameValues(slot, kCapture);
    // Only capturing needs the filter; restoreGame copies the marks back plainly, which also
    // clears any negative ones from the running game.
    pairDoneMarks(slot, captureMarks);
    captureStage(slot);
    slot.all_zb = Game::all_zb;
    captureParty(slot);
    slot.pl = recordsOf(Main::p_arr);
    slot.mc = recordsOf(Main::mc_arr);
    slot.pp = recordsOf(Main::pp_arr);
    slot.mmc = recordsOf(Main::mmc_arr);
    slot.die_arr = recordsOf(Main::die_arr);
}

void restoreGame(const SaveSlot& slot) {
    pairGameValues(slot, kRestore);
    pairDoneMarks(slot, kRestore);
    pairSupplies(slot, kRestore);
    // A slot without this value leaves the running game's all_zb untouched.
    if (slot.all_zb) Game::all_zb = *slot.all_zb;
    restoreUnits(slot.t_rw, Rw::t_rw);
    for (const SideCode side : kSides) restoreSide(slot.side(side), side);
    // These units are new objects, not shared with the roster even where the index is the same.
    restoreUnits(slot.die_arr, Main::die_arr);
}

void restoreStage(const SaveSlot& slot, Plot& stage) {
    // Without a box in the slot, the stage stays just as the caller passed it.
    if (!slot.box) return;
    stage.box = *slot.box;
    stage.t_box = *slot.t_box;
    stage.lock = *slot.lock;
    stage.key = *slot.key;
}
