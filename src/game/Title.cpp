#include "game/Title.h"

#include "game/Game.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/table/JobMC.h"
#include "game/table/SL_MC.h"
#include "game/table/Tips.h"

namespace {

/// False for an optional button that the scene leaves out.
bool pointerOn(std::string_view button) {
    const Node* node = Game::MC->find(button);
    return node && node->pointerInBox();
}

}  // namespace

Title::Title() {
    livesWith(*Game::MC);
    onFrame([this] { f(); });
    onRelease(*Game::MC, [this] { mouseUp(); });
}

void Title::f() {
    if (Game::sl->loaded) return dismiss();
    for (const char* button : {"newGame", "loadGame", "theCharts", "moreGames", "gljl"}) {
        if (Game::MC->find(button)) Game::MC->clip(button).show(pointerOn(button) ? 2 : 1);
    }
}

void Title::mouseUp() {
    if (pointerOn("newGame")) {
        make<JobMC>();
        Sounds::f_sound("确定");
        dismiss();
    } else if (pointerOn("loadGame")) {
        Sounds::f_sound("确定");
        make<SL_MC>(SL_MC::Load);
    } else if (pointerOn("theCharts")) {
        if (Game::serviceHold) Game::serviceHold->showSort();
    } else if (pointerOn("moreGames")) {
        if (Game::serviceHold) Game::serviceHold->showGameList();
        if (Game::openTilvoService) Game::openTilvoService->recomGame();
    } else if (pointerOn("gljl")) {
        Sounds::f_sound("确定");
        make<Tips>(Tips::Guide);
    }
}
