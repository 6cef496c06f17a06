/*
 * Shows one of several dialogs and, once the player agrees, applies its action to the state shared
 * through Main, Plot and Game. During a battle, opening it sets Main::zt to BattleBusy; "back"
 * returns it to BattleIdle, while after a confirmation the follow-up state depends on the mode.
 */
#include "game/table/Tips.h"

#include "game/Game.h"
#include "game/Gd.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/effect/Arrow.h"
#include "game/plots/Plot.h"

namespace {

void handOverToAi() {
    Main::now_mc = 0;
    Main::AI = true;
    Main::timer->start();
}

}  // namespace

Tips::Tips(Mode mode) : Clip("Tips"), mode_(mode) {
    if (Game::zt == SceneBattle) Main::zt = BattleBusy;
    // Modes count from 0 and frames from 1.
    show(mode + 1);
    Game::ROOT->add(this);
    // Its backdrop takes every click but the one that opened it, which is still on its way up.
    onRelease(*this, [this] { mouseUp(); });
}

void Tips::mouseUp() {
    // Guide has nothing to confirm, so only "back" closes it.
    if (mode_ != Guide && child("tt").pointerInBox()) {
        confirm();
        Sounds::f_sound("确定");
        dismiss();
    } else if (child("back").pointerInBox()) {
        Sounds::f_sound("关闭");
        if (Game::zt == SceneBattle) Main::zt = BattleIdle;
        dismiss();
    }
}

void Tips::confirm() const {
    switch (mode_) {
        case EndTurn:
            if (Arrow::zt == TutorialEndTurnOk) Arrow::zt = TutorialDone;
            // Unlike AutoBattle, this case does not set Main::zt to BattleIdle, as the turn passes
            // to the enemy.
            handOverToAi();
            Main::turn = SideEnemy;
            Main::gd = make<Gd>(Gd::Phase);
            break;
        case AutoBattle:
            handOverToAi();
            Main::zt = BattleIdle;
            break;
        case QuitStage: Main::back = true; break;
        case Withdraw:
            Plot::leave = true;
            Main::zt = BattleHeld;
            break;
        case BackToTitle: Game::switchTo(SceneTitle); break;
        case Guide: break;
    }
}
