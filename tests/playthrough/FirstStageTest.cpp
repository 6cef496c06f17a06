// The road of a new player, with the party as the game gives it.

#include "game/effect/Arrow.h"
#include "playthrough/ScriptedPlayer.h"

namespace {

class FirstStage : public ScriptedPlayer {
protected:
    /// Clicks where the arrow stands, or `beyond` its tip.
    void followArrow(Point beyond = {}) {
        untilShown("Arrow");
        game.click(Main::arrowMC->toView().origin + beyond);
        game.frames(2);
    }
};

class FirstStageAs : public FirstStage, public testing::WithParamInterface<int> {};

TEST_P(FirstStageAs, ItIsWonByFollowingTheArrow) {
    newGame(GetParam());
    ASSERT_TRUE(untilMove());
    const Ref<Rw> leader = Main::p_arr.at(0);
    followArrow({0, 24});   // The leader,
    followArrow();          // the command,
    followArrow();          // the weapon,
    followArrow({0, -10});  // the imp,
    followArrow();          // the forecast.
    ASSERT_TRUE(untilMove());
    ASSERT_TRUE(leader->haveAction);
    followArrow({0, -30});  // The end of the turn,
    followArrow();          // and its question.
    ASSERT_EQ(Main::turn, SideEnemy);

    ASSERT_EQ(fight(), Outcome::Won);
    untilCampOrTitle();
    EXPECT_EQ(Game::t_kill, 6) << "the report adds the battle to the totals";
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_EQ(Game::nowStage, 1);
    EXPECT_EQ(Rw::t_rw.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(WarriorAndPriest, FirstStageAs, testing::Values(0, 4));

TEST_F(FirstStage, ItIsLostByNeverStrikingBackAndLeavesTheTitleAsItWas) {
    toTitle();
    const int liveAtFirst = liveAtRest();

    newGame();
    proceedUntil([this] {
        if (playersMove()) endTurn();
        if (Main::zt == BattleForecast) tap("DzWindow.b_fy");
        return Game::zt != SceneBattle;
    });
    EXPECT_TRUE(shown("GameOver"));
    untilCampOrTitle();
    EXPECT_TRUE(shown("newGame"));
    EXPECT_EQ(liveAtRest(), liveAtFirst);
}

}  // namespace
