#include "game/Gd.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/clips/FrameScripts.h"

Gd::Gd(Mode mode) : Clip("Gd"), mode_(mode) {
    Main::zt = BattleBusy;
    if (mode == Phase) Sounds::f_bgm("clear");
    if (mode == SmallBattle) tint = Tint::solid(colors::kWhite);
    Game::ROOT->add(this);
    onFrame([this] {
        if (label() == "change") {
            change();
        } else if (atLastFrame()) {
            finish();
        }
    });
}

void Gd::change() {
    switch (mode_) {
        case Phase:
        case LoadInBattle:
            if (isFoe(Main::turn)) return Sounds::f_bgm("m_敌人攻击");
            return Sounds::getStageBGM();
        case NewPage: return;
        case Load:
        case SideStage:
        case SmallBattle: return Game::switchTo(SceneBattle);
    }
}

void Gd::finish() {
    // The allies' phase is released by the round's script, and a new battle by its own title.
    const bool newBattle = mode_ == SideStage || mode_ == SmallBattle;
    if (mode_ == Load || (!newBattle && Main::turn != SideAlly)) Main::zt = BattleIdle;
    dismiss();
}

void defineCurtainScripts() {
    // The window that started a load leaves the battle idle as it closes.
    Clip::defineScript("holdBattle", [](Clip&) { Main::zt = BattleBusy; });
}
