#include "game/table/AimMC.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/Sounds.h"

namespace {

std::string numbered(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += cat(i + 1, ".", lines[i], "\n");
    return text;
}

}  // namespace

AimMC::AimMC(const Objective& objective) : Clip("AimMC") {
    Main::zt = BattleBusy;
    moveTo({275, 75});
    field("t_win").text = numbered(objective.win);
    field("t_lose").text = numbered(objective.lose);
    Game::MC->add(this);
    Sounds::f_sound("确定");

    // A waiting script is freed before the click reaches it, so that it goes straight on.
    onRelease(child("back"), [this] {
        if (PlotMC::zt != ScriptBusy) return;
        PlotMC::zt = ScriptWaitClick;
        dismiss();
    });
    // The battle is freed only after it, or the click would also count for the cell beneath.
    onRelease(*Game::MC, [this] {
        if (!child("back").pointerInBox()) return;
        Main::zt = BattleIdle;
        dismiss();
    });
}
