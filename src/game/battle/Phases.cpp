/*
 * Runs the phases of a round that the computer plays, and hands the turn back to the player. Each
 * idle call of f_time lets one more unit of the current side act, and ends the phase when now_mc
 * has passed the last. A decision from Tactics becomes a strike, a forecast or a walk, and these
 * take zt away from BattleIdle, which holds back the next unit until they are over.
 */
#include "game/Game.h"
#include "game/Gd.h"
#include "game/Main.h"
#include "game/SL.h"
#include "game/battle/Tactics.h"
#include "game/rws/Rw.h"

void Main::f_time() {
    if (zt != BattleIdle) return;
    if (now_mc < std::ssize(side(turn))) {
        f_AI(side(turn));
    } else {
        endPhase();
    }
}

/// A round goes player, enemies, third force; the next one opens with the allies.
void Main::endPhase() {
    if (turn == SidePlayer) {
        turn = SideEnemy;
        gd = make<Gd>(Gd::Phase);
    } else if (turn == SideAlly) {
        lookAtParty();
        f_haveAction(p_arr);
        beginPlayerPhase();
    } else if (turn == SideEnemy && !mmc_arr.empty()) {
        // The third force gets a phase only if it has units; otherwise the round ends right after
        // the enemies.
        turn = SideThird;
    } else {
        endRound();
        if (pp_arr.empty()) {
            beginPlayerPhase();
        } else {
            turn = SideAlly;
        }
    }
    // awaitsOrder needs `player` to be null, and now_mc has to start over for the next side's
    // list.
    player = nullptr;
    now_mc = 0;
}

void Main::endRound() {
    ++round;
    for (const auto& unit : everyone()) unit->sub_js(SkillPeriod::Round);
    countFieldsDown();
    showRound();
    gd = make<Gd>(Gd::Phase);
}

void Main::beginPlayerPhase() {
    turn = SidePlayer;
    AI = false;
    timer->stop();
    setIndex();
    // The save comes last, when the turn is already back with the player. A small battle is not
    // saved.
    if (!Game::xzc) Game::sl->autoSave();
}

void Main::f_AI(const Units& units) {
    const auto isDone = [](const Rw& unit) { return unit.zt == UnitDead || unit.haveAction; };
    // Removing units can move the count back past the start.
    now_mc = std::max(now_mc, 0);
    while (now_mc < std::ssize(units) && isDone(*units[now_mc])) ++now_mc;
    if (now_mc == std::ssize(units)) return;

    // The index moves on before the unit acts, so the next idle call starts with its successor.
    player = units[now_mc++];
    player->haveAction = true;
    player->now_w = -1;
    player->toFront();
    duiqi(player->position());
    act(Tactics(*player, turn).decide());
}

void Main::act(const Decision& decision) {
    switch (decision.kind) {
        case Decision::Pass:
            clearQu();
            zt = BattleIdle;
            break;
        case Decision::Support: support(*decision.target); break;
        case Decision::Area:
            // strikeArea picks its victims from md, so the area must be drawn first.
            decision.cell ? drawBurst(*decision.cell) : drawAttack(decision.facing);
            strikeArea(decision.cell);
            break;
        case Decision::Attack:
            drawAttack(decision.facing);
            openForecast(*decision.target);
            break;
        case Decision::Walk:
            // The target is kept through the walk for attackAfterWalk; it may be null when the
            // unit only moves.
            endMC = decision.target;
            drawMove();
            // Without a path no walk would begin, so the unit passes and the phase can go on.
            if (!search(*decision.cell)) act({Decision::Pass});
            break;
    }
}

void Main::attackAfterWalk() {
    // Emptying endMC keeps this target from being attacked again after a later walk.
    if (const Ref<Rw> target = std::exchange(endMC, nullptr)) {
        act({Decision::Attack, target.get()});
    } else if (player->ai_attack == AiAttackAfterMove) {
        act(Tactics(*player, turn).decideAfterWalk());
    }
}
