// How a stage ends, and what it leaves behind.

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/effect/GameOver.h"
#include "game/plots/Plot.h"
#include "game/rws/Joins.h"
#include "game/rws/Rw.h"

namespace {

void forgetSideStageScripts(int stage) {
    for (DoneMarks* marks :
         {&Plot::FB_round_done, &Plot::FB_aim_done, &Plot::XZC_round_done, &Plot::XZC_aim_done}) {
        marks->at(stage).clear();
    }
}

void leaveSideStage() {
    Game::fb = Game::mota = Game::xzc = false;
    Game::gameStage = Game::nowStage;
}

/// The dungeon comes back as it was left, with what the party has gained and suffered.
void winSmallBattle() {
    Plot::XZC_win = true;
    Game::sl->f_update(Game::ss_mota);
    Game::sl->f_load(Game::ss_mota);
    Game::xzc = false;
    Game::mota = true;
}

void winSideStage() {
    if (Plot::inWaveChallenge()) {
        --Plot::em_rcq;
        ++Plot::em_lv;
    }
    leaveSideStage();
    Game::switchTo(SceneCamp);
}

void winStoryStage() {
    ++Plot::em_rcq;
    Game::nowStageName = Game::gameStageName;
    Game::switchTo(SceneStoryAfter);
}

void win() {
    if (Game::xzc) return winSmallBattle();
    if (Game::fb) return winSideStage();
    winStoryStage();
}

/// The defeat screen makes the switch when it is clicked.
void showDefeat() {
    make<GameOver>();
    Game::zt = Game::nowStage == 0 ? SceneTitle : SceneCamp;
    if (Game::zt == SceneCamp) Game::sl->f_load(Game::ss);
}

/// Lost, given up or withdrawn from.
void abandon(int stage) {
    Plot::round_done.at(stage).clear();
    Plot::aim_done.at(stage).clear();
    forgetSideStageScripts(stage);
    if (!Game::fb) --Game::nowStage;
    leaveSideStage();
    if (Plot::leave) {
        Game::switchTo(SceneCamp);
    } else {
        showDefeat();
    }
}

/// What it wears were templates; as a member it wears copies in the party's storage.
void recruit(Rw& unit) {
    unit.ai_move = AiMove;
    unit.ai_attack = AiAttackSeek;
    unit.ai_fanji = 1;
    unit.move_aim.clear();
    unit.attack_aim.clear();
    unit.haveAction = false;
    Rw::t_rw.push_back(&unit);
    for (int& slot : unit.zb) {
        if (slot == Rw::kNoItem) continue;
        Equipment::takeCopy(slot).jbEquipped = true;
        slot = static_cast<int>(Rw::t_zb.size()) - 1;
    }
}

}  // namespace

bool PlotMC::stageIsOver() const {
    return standsOn(script::kWon) || standsOn(script::kLost) || Main::back || Main::testWin ||
           (Plot::leave && Main::zt == BattleHeld);
}

void PlotMC::endStage() {
    const bool won = standsOn(script::kWon) || Main::testWin;
    if (Game::fb || Main::testWin) forgetSideStageScripts(_plot->index);
    won ? win() : abandon(_plot->index);
    Main::testWin = Main::back = Plot::leave = false;
    Main::player = nullptr;
    clearScript();
    changeMan();
    // After a small battle the dungeon is being loaded, and these are already its own.
    if (!Game::sl->loaded) {
        Main::clearSides();
        Game::ss_mota = {};
    }
    dismiss();
}

void PlotMC::changeMan() {
    for (const Join& join : kJoins) {
        if (join.stage != Game::gameStage || Rw::findIn(Rw::t_rw, join.character)) continue;
        Rw* unit = Rw::findIn(Main::side(join.side), join.character);
        if (!unit) unit = Rw::findIn(Main::die_arr, join.character);
        if (unit) recruit(*unit);
    }
}
