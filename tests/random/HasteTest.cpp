// Clicks at moments that the random player has found to be awkward.

#include "GameTest.h"

namespace {

class Haste : public GameTest {
protected:
    /// Without the frame that follows a `click`.
    void clickAtOnce(Point at) {
        game.press(at);
        game.release(at);
    }

    static Point inView(Cell cell) { return Main::MC->toView()(Main::centre(cell)); }
};

TEST_F(Haste, AClickAsALoadsCurtainOpensLeavesNoMenuOverAnIdleBattle) {
    toBattle(2);
    for (const char* button : {"b_menu.option", "b_load", "SL_MC.b1", "tips.yes"}) tap(button);
    until([] { return Main::zt == BattleIdle; });
    clickAtOnce(inView(Main::p_arr.front()->cell()));
    game.frames();
    EXPECT_EQ(shown("Menu"), Main::zt == BattleBusy);
}

}  // namespace
