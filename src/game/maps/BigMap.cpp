/*
 * Shows the whole map in the middle of the view and keeps the battle busy until a release closes
 * it.
 */
#include "game/maps/BigMap.h"

#include "game/Game.h"
#include "game/Main.h"

BigMap::BigMap() : MapOverview("BigMap") {
    constexpr double kBoxSide = 400;
    moveTo(platform::kView.centre() - Point{kBoxSide / 2, kBoxSide / 2});
    fill(kBoxSide);
    Game::MC->add(this);
    Main::zt = BattleBusy;
    onRelease(*Game::MC, [this] {
        Main::zt = BattleIdle;
        dismiss();
    });
}
