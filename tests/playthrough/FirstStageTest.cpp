// The road of a new player, with the party as the game gives it.

#include <set>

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

class FirstBlowAs : public FirstStage, public testing::WithParamInterface<int> {};

// The arrow's weapon: the thunder sword, gun, arc, the shield's shock wave and the priest's staff.
TEST_P(FirstBlowAs, TheTutorialsBlowIsHeardAsTheJobsWeapon) {
    const std::array<std::string, 5> kLandings{"sound.BlowBlade", "sound.BlowGun",
                                               "sound.BlowThunder", "sound.BlowWave",
                                               "sound.BlowHoly"};
    ASSERT_EQ(std::set(kLandings.begin(), kLandings.end()).size(), kLandings.size());
    newGame(GetParam());
    ASSERT_TRUE(untilMove());
    followArrow({0, 24});
    followArrow();
    followArrow();
    followArrow({0, -10});
    game.takeSounds();
    followArrow();
    ASSERT_TRUE(untilMove());
    // Up to the imp's counter, which the second "对战" opens.
    const std::vector<std::string> heard = game.takeSounds();
    const auto counter = std::find(std::ranges::find(heard, "对战") + 1, heard.end(), "对战");
    std::set<std::string> blows;
    std::copy_if(heard.begin(), counter, std::inserter(blows, blows.end()),
                 [](const std::string& sound) { return sound.starts_with("sound.Blow"); });
    EXPECT_THAT(blows, testing::ElementsAre(kLandings[GetParam()]));
    EXPECT_THAT(std::vector(heard.begin(), counter), testing::Contains("击中"));
}

INSTANTIATE_TEST_SUITE_P(EveryJob, FirstBlowAs, testing::Range(0, 5));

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
