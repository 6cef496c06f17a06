/*
 * Sets up the battle scene, drives it once per frame and takes it down. The frame handler reads
 * the shared state zt together with AI, player and moveZt, and from these decides whether the AI's
 * timer runs, a walk is taken back or an action ends. Page changes and loads happen behind a
 * curtain, gd: the map is swapped at its "change" label and play resumes at "end". The loaded flag
 * of Game::sl picks the path through both the constructor and the curtain.
 */
#include <algorithm>

#include "game/Game.h"
#include "game/Gd.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/effect/Arrow.h"
#include "game/effect/Effects.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/JS_List.h"
#include "game/table/ZLP.h"

namespace {

constexpr int kPhaseTick = 200;
constexpr int kWalkTick = 30;

}  // namespace

Main::Main() {
    // The previous scene's handlers and timers must end before this one takes its place in
    // running_.
    halt();
    running_ = this;
    now_mc = 0;
    moveZt = 0;
    player = nullptr;

    const bool loading = Game::sl->loaded;
    if (!loading) die_arr.clear();
    drop(plotMC);
    plotMC = make<PlotMC>();
    turn = SideAlly;
    zt = BattleBusy;
    if (!loading) beginFreshBattle();
    createMap();
    if (loading) lookAtParty();

    timer = makeTimer(kPhaseTick, [this] { f_time(); });
    onRelease(*Game::MC, [this] { mouseUp(); });
    onPress(*Game::MC, [this] { mouseDown(); });
    onFrame([this] { f(); });
    roadTimer = makeTimer(kWalkTick, [this] { goMap(); });
}

void Main::beginFreshBattle() {
    round = 1;
    Game::score = Game::kill = Game::die = 0;
    Game::num = Game::sl->beginBattle();
    AI = true;
    // Replaces the BattleBusy set just before. As it is not BattleIdle either, the AI's timer
    // stays stopped.
    zt = BattleHeld;
    make<StageTitle>();
}

Plot& Main::plot() { return *plotMC->_plot; }

void Main::f() {
    // Nothing further may run in this frame, since endScene clears the objects that the steps
    // below use.
    if (Game::zt != SceneBattle) return endScene();

    f_dm();
    if (AI && zt == BattleIdle) {
        timer->start();
    } else {
        timer->stop();
    }
    showCursor();
    if (Game::fb) Game::MC->field("showKey.t").text = cat("×", plot().key);
    guideArrow();
    if (gd) watchCurtain();
    carryOutCommand();
    drag();
    // A finished walk of the player's leaves moveZt above 0. Being idle again with it still set
    // means that the walk is to be taken back.
    if (zt == BattleIdle && moveZt != 0) undoMove();
    // The band follows the pointer, so it is drawn anew each frame. The player must be set while
    // targeting.
    if (zt == BattleTargeting && player->weapon().wpMap.kind == WeaponShape::Band) {
        drawAttack(facingPointer());
    }
    if (zt == BattleIdle && player && !Game::mota) endAction();
    clearRangesForStrike();
}

void Main::showCursor() {
    const bool choosing = zt == BattleIdle || zt == BattleTargeting || zt == BattleAreaPreview ||
                          JS_List::zt != JS_List::Listing;
    const Cell cell = pointerCell();
    // The bounds test must come before occupant, as the pointer can be off the map.
    xk->visible = choosing && !AI && mapArr.has(cell) && occupant(cell) != SideNone &&
                  !pointerOnBar() && !pointerOnMinimap();
    if (xk->visible) xk->moveTo(corner(cell));
}

void Main::guideArrow() {
    const bool playerIdle = zt == BattleIdle && !AI;
    if (playerIdle && !arrowMC && !Game::fb && Game::nowStage == 1 && round == 1) {
        arrowMC = make<Arrow>(TutorialLeader);
    }
    if (!all_haveAction()) {
        if (!arrowMC || Arrow::zt != TutorialEndTurn) return;
        arrowMC = nullptr;
        Arrow::b_end = true;
    } else if (playerIdle) {
        // An arrow that is already there is kept and only switched to the new hint.
        if (!arrowMC) arrowMC = make<Arrow>(TutorialEndTurn);
        Arrow::zt = TutorialEndTurn;
        Arrow::b_hide = false;
    }
}

bool Main::all_haveAction() {
    // An empty side counts as having acted.
    return std::all_of(p_arr.begin(), p_arr.end(),
                       [](const Ref<Rw>& unit) { return unit->haveAction; });
}

void Main::endAction() {
    clearQu();
    s_map->showMan();
    // Looking at someone else's unit must not open the box beneath it.
    if (turn == SidePlayer && player->zu_name == SidePlayer) plot().getBox();
    if (AI) {
        player->showActed(true);
    } else {
        // With no player set, the next idle frame does not end the same action again.
        player = nullptr;
    }
    setIndex();
}

void Main::watchCurtain() {
    // Read once at the top, because finishLoad clears the flag.
    const bool loading = Game::sl->loaded;
    if (gd->label() == "change") {
        if (loading) return reload();
        f_haveAction();
        if (changePage) turnPage();
    } else if (gd->label() == "end") {
        gd = nullptr;
        if (loading) return finishLoad();
        if (turn == SidePlayer) lookAtParty();
    }
}

void Main::turnPage() {
    // The leader moves first: its old cell may be an enemy's on the new page.
    Rw& leader = *p_arr.front();
    // Needs the door that lookAround stored along with changePage, so nowDoor is reset only at the
    // end.
    leader.setCell(Plot::nowDoor->doorArrive);
    plot().getMap();
    plot().setLock();
    createMap();
    Plot::nowDoor.reset();
    changePage = false;
    duiqi(leader.position());
}

void Main::reload() {
    player = nullptr;
    moveZt = 0;
    drop(plotMC);
    plotMC = make<PlotMC>();
    createMap();
    lookAtParty();
}

void Main::finishLoad() {
    Game::sl->loaded = false;
    zt = BattleIdle;
    turn = SidePlayer;
    for (const Units* units : {&p_arr, &pp_arr}) {
        for (const auto& unit : *units) unit->showActed(unit->haveAction);
    }
    // The win is used up here, so that a later load does not remove another enemy.
    if (std::exchange(Plot::XZC_win, false)) removeBeatenEnemy();
}

/// Back in the dungeon after a won small battle.
void Main::removeBeatenEnemy() {
    if (Rw* enemy = unitAt({Game::ss_mota.rw_py, Game::ss_mota.rw_px})) enemy->f_die();
    Game::ss_mota = {};
    s_map->showMan();
    // Saved last, so that the save has the enemy gone and the record cleared.
    Game::sl->autoSave();
}

/// Ends the running scene's handlers and timers, and its minimap. The map stays in view.
void Main::halt() {
    platform::stopDrag();
    drop(running_);
    drop(s_map);
    timer = nullptr;
}

/// The script player stays, for a save made outside the battle.
void Main::endScene() {
    halt();
    drop(arrowMC);
    // These belong to the class and outlive the dropped arrow, so they are reset for the next
    // battle.
    Arrow::zt = TutorialOff;
    Arrow::b_end = false;
    MC = map = xg = js = nullptr;
    dm = wg = qu = nullptr;
    xk = nullptr;
    gd = nullptr;
    zlp_mc = nullptr;
}

void Main::forget() {
    // The handlers end first, as they work on the units that are cleared next.
    endScene();
    drop(plotMC);
    player = nullptr;
    clearSides();
    die_arr.clear();
    sp_arr.clear();
    s_dm.clear();
}
