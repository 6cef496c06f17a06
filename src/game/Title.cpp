/*
 * Runs the title scene's buttons: the frame handler lights the one under the pointer, and a
 * release starts its action. The menu goes away when a new game begins or when a save has been
 * loaded.
 */
#include "game/Title.h"

#include "game/Game.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/table/JobMC.h"
#include "game/table/SL_MC.h"
#include "game/table/Tips.h"

namespace {

bool on(std::string_view button) { return pointerOn(*Game::MC, button); }

}  // namespace

Title::Title() {
    livesWith(*Game::MC);
    onFrame([this] { f(); });
    onRelease(*Game::MC, [this] { mouseUp(); });
}

void Title::f() {
    if (Game::sl->loaded) return dismiss();
    for (const char* button : {"newGame", "loadGame", "theCharts", "moreGames", "gljl"}) {
        // A button that the scene lacks is skipped.
        if (Game::MC->find(button)) Game::MC->clip(button).show(on(button) ? 2 : 1);
    }
}

void Title::mouseUp() {
    if (on("newGame")) {
        make<JobMC>();
        Sounds::f_sound("确定");
        dismiss();
    } else if (on("loadGame")) {
        Sounds::f_sound("确定");
        // The menu stays up behind the load table, and f() dismisses it once the save is loaded.
        make<SL_MC>(SL_MC::Load);
    } else if (on("theCharts")) {
        if (Game::serviceHold) Game::serviceHold->showSort();
    } else if (on("moreGames")) {
        if (Game::serviceHold) Game::serviceHold->showGameList();
        if (Game::openTilvoService) Game::openTilvoService->recomGame();
    } else if (on("gljl")) {
        Sounds::f_sound("确定");
        make<Tips>(Tips::Guide);
    }
}
