#include "game/plots/StageKit.h"
#include "playthrough/ScriptedPlayer.h"

namespace {

using testing::Contains;
using testing::Key;

class Playthrough : public ScriptedPlayer {
protected:
    Playthrough() { autoBattleEvery = 3; }

    /// The tests' one favour to the player, who is no great tactician.
    static void train(Rw& member, int level) {
        member.level = std::max(member.level, level);
        member.setValue();
    }
    static void trainTo(int level) {
        for (const auto& member : Rw::t_rw) train(*member, level);
    }

    /// A new game that begins in the camp, with a seasoned party.
    void startAfter(int stagesWon, int job) {
        toTitle();
        Game::gameStage = Game::nowStage = stagesWon;
        newGame(job);
        untilCampOrTitle();
        trainTo(99);
    }

    void expectDone(std::initializer_list<const char*> things) const {
        for (const char* thing : things) EXPECT_THAT(deeds, Contains(Key(thing)));
    }

    void visitDungeon(int slot, int boxesWithKeys) {
        const int stagesWon = Game::nowStage;
        const size_t items = Rw::t_zb.size();
        departForSideStage(slot);
        emptyDungeon();
        EXPECT_EQ(Main::plot().key, boxesWithKeys);
        untilCampOrTitle();
        EXPECT_EQ(Game::zt, SceneCamp);
        EXPECT_EQ(Game::nowStage, stagesWon);
        EXPECT_GT(Rw::t_zb.size(), items);
        expectDone({"small battle", "lock", "撤离"});
    }
};

TEST_F(Playthrough, TheCampaignEndsOnATitleThatHoldsNothingOfIt) {
    toTitle();
    const int liveAtFirst = liveAtRest();

    newGame(1);
    for (int stage = 1, defeats = 0; stage <= 12;) {
        // The persuasion of stage 9 takes a talker who lives to get there, and no AI's blows.
        if (stage == 9) train(*Rw::findIn(Rw::t_rw, cast::Zhuguo), 99);
        autoBattleEvery = stage == 9 ? 0 : 3;
        if (stage > 1) depart();
        const bool won = fight() == Outcome::Won;
        untilCampOrTitle();
        // No strength of the party saves the sisters of stage 3 from bad luck, so it may try again.
        ASSERT_TRUE(won || (stage > 1 && ++defeats < 12)) << "stage " << stage;
        stage += won;
        ASSERT_EQ(Game::nowStage, stage - 1);
        trainTo(5 * stage);
        outfit();
    }
    EXPECT_EQ(Rw::t_rw.size(), 14u) << "with one of the sisters";
    expectDone({"移动", "战斗", "医治", "策略", "说得", "area weapon", "counter weapon", "evade",
                "guard", "auto battle"});

    tap("ok");
    untilShown("Ending");
    until([] { return shown("Ending.back"); }, 6000);
    tap("Ending.back");
    EXPECT_EQ(Game::zt, SceneTitle);
    EXPECT_EQ(liveAtRest(), liveAtFirst);
}

TEST_F(Playthrough, TheDungeonUnderTheCabin) {
    startAfter(3, 0);
    visitDungeon(1, 3);
}

TEST_F(Playthrough, TheDungeonUnderTheMountain) {
    startAfter(4, 2);
    visitDungeon(2, 9);
}

TEST_F(Playthrough, TheCubeMaze) {
    startAfter(10, 3);
    visitDungeon(4, 4);
}

TEST_F(Playthrough, TheFairyForestIsClearedAndLeft) {
    startAfter(7, 4);
    departForSideStage(3);
    while (untilMove() && !Main::mc_arr.empty()) {
        ASSERT_LT(Main::round, 80);
        ASSERT_TRUE(orderEveryone());
        endTurn();
    }
    EXPECT_GT(Game::kill, 3) << "the queens, and the bands that woke on the way";
    game.cell(Main::p_arr.at(0)->cell());
    command("撤离");
    tap("Tips.tt");
    untilCampOrTitle();
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_EQ(Game::nowStage, 7);
}

TEST_F(Playthrough, TheWaveChallengeIsWonWithTheTicketOfAStage) {
    newGame(3);
    ASSERT_EQ(fight(), Outcome::Won);
    untilCampOrTitle();
    departForSideStage(Plot::kWaveChallenge);
    trainTo(40);  // Only now: the nightmares take the party's level.
    ASSERT_EQ(fight(), Outcome::Won);
    untilCampOrTitle();
    EXPECT_EQ(Plot::em_lv, 2);
    EXPECT_EQ(Plot::em_rcq, 0);
}

}  // namespace
