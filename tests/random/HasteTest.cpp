// Input at moments that the random player has found to be awkward.

#include "GameTest.h"
#include "game/SL.h"
#include "game/save/SlotCheck.h"

namespace {

class Haste : public GameTest {
protected:
    /// Without the frame that follows a `click`.
    void clickAtOnce(Point at) {
        game.press(at);
        game.release(at);
    }
};

TEST_F(Haste, AClickAsALoadsCurtainOpensLeavesNoMenuOverAnIdleBattle) {
    toBattle(2);
    for (const char* button : {"b_menu.option", "b_load", "SL_MC.b1", "tips.yes"}) tap(button);
    until([] { return Main::zt == BattleIdle; });
    // No frame is played between the battle turning idle and this click; the test is about that
    // very moment.
    clickAtOnce(inView(Main::p_arr.front()->cell()));
    game.frames();
    // Either outcome of the click will do, as long as an open menu and a busy battle go together.
    EXPECT_EQ(shown("Menu"), Main::zt == BattleBusy);
}

TEST_F(Haste, ACloudSaveInTheMidstOfThingsHoldsOnlyWhatCanBeResumed) {
    const auto cloudSave = [] { return readSlot(Game::sl->cloudSlotJson()); };
    toCamp(3);
    depart();
    proceedUntil([] { return shown("Rw_list"); });
    EXPECT_EQ(faultOf(cloudSave()).value().kind, SlotFault::NoBattle);

    proceedUntil(playersMove);
    // The save must tell two states apart: with 500 at the round's start, the money is now 501 and
    // `atRoundsStart` stays 500. On the player's move the save holds 501, but once the turn has
    // ended and a unit is acting it holds 500 again.
    const int atRoundsStart = Game::money++;
    EXPECT_EQ(cloudSave().slot.money, Game::money);
    endTurn();
    until([] { return Main::player != nullptr; });
    EXPECT_EQ(cloudSave().slot.money, atRoundsStart);
    EXPECT_FALSE(faultOf(cloudSave()));
}

}  // namespace
