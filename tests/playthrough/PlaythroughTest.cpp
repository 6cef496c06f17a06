#include "game/SL.h"
#include "game/plots/StageKit.h"
#include "game/save/SlotJson.h"
#include "game/table/Produce.h"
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

    /// All that a save would hold in the camp now, but for its stamp, the snapshot within it and
    /// the records of the last stage played, which no stage reads in the camp.
    static nlohmann::ordered_json campNow() {
        SaveSlot slot;
        Game::sl->f_save(slot);
        slot.b_d.clear();
        nlohmann::ordered_json json = toJson(slot);
        for (const char* key : {"ss", "box", "t_box", "lock", "key"}) json.erase(key);
        return json;
    }

    static Rw& explorer() { return *Main::p_arr.front(); }

    static int materials() {
        int count = 0;
        for (const MaterialRow& material : Produce::cl) count += material.clCount;
        return count;
    }

    /// What the boxes that are left hold, and where.
    static std::vector<std::string> boxesLeft() {
        std::vector<std::string> boxes;
        for (const BoxRow& box : Main::plot().box) {
            boxes.push_back(testing::PrintToString(
                std::tuple(box.boxCell.row, box.boxCell.col, box.page, box.boxZb, box.boxCl)));
        }
        return boxes;
    }

    static bool isGuarded(Cell cell) {
        return anyOf(Main::mc_arr, [cell](const auto& guard) {
            return guard->page == Plot::nowPage && guard->cell() == cell;
        });
    }

    /// A click on the cell, and the walk that it starts, through a door if it ends on one.
    void walkTo(Cell cell) {
        game.cell(cell);
        proceedUntil([] { return (playersMove() && !Main::gd) || shown("Menu"); });
    }

    /// Walks into the guard and fights its small battle to the end, all by mouse.
    Outcome challenge(Cell guard) {
        walkTo(guard);
        command("战斗");
        return fight();
    }

    /// Saves into a slot, or loads from it, through the battle's options.
    void useSlot(std::string_view button, int slot) {
        tap("b_menu.option");
        tap(cat("Option.", button));
        tap(cat("SL_MC.b", slot));
        tap("SL_MC.yes");
        if (shown("SL_MC.back_btn")) tap("SL_MC.back_btn");
        untilLoaded();
        ASSERT_TRUE(untilMove());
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

TEST_F(Playthrough, TheMountainDungeonIsWalkedFoughtSavedAndLeftByMouse) {
    startAfter(4, 1);
    departForSideStage(2);
    ASSERT_TRUE(untilMove());
    const int gainedBefore = materials();
    const std::vector<std::string> rolled = boxesLeft();

    walkTo({11, 7});
    const Cell before = explorer().cell();
    ASSERT_EQ(distance(before, {11, 7}), 1);
    const size_t guards = Main::mc_arr.size();
    command("战斗");
    ASSERT_TRUE(Game::xzc);
    ASSERT_EQ(fight(), Outcome::Won);
    ASSERT_TRUE(untilMove());
    EXPECT_TRUE(Game::mota && !Game::xzc);
    EXPECT_EQ(Plot::nowPage, 0);
    EXPECT_EQ(explorer().cell(), before);
    EXPECT_EQ(Main::mc_arr.size(), guards - 1);
    EXPECT_FALSE(isGuarded({11, 7}));
    EXPECT_EQ(boxesLeft(), rolled) << "rolled once a visit";
    const int gained = materials();
    EXPECT_GT(gained, gainedBefore) << "what the small battle's kills left";

    // Down the stairs and up again by others, into a closet that its devil guards.
    walkTo({9, 5});
    EXPECT_EQ(Plot::nowPage, 1);
    walkTo({8, 10});
    EXPECT_EQ(Plot::nowPage, 0);
    EXPECT_EQ(explorer().cell(), (Cell{8, 10}));
    ASSERT_EQ(challenge({9, 10}), Outcome::Won);
    ASSERT_TRUE(untilMove());
    EXPECT_FALSE(isGuarded({9, 10}));
    walkTo({10, 10});
    EXPECT_EQ(Main::plot().key, 1);
    EXPECT_THAT(Main::plot().box, testing::SizeIs(9));

    const std::vector<std::string> left = boxesLeft();
    useSlot("b_save", 3);
    walkTo({8, 10});
    ASSERT_EQ(Plot::nowPage, 1);
    useSlot("b_load", 3);
    EXPECT_EQ(Plot::nowPage, 0);
    EXPECT_EQ(explorer().cell(), (Cell{10, 10}));
    EXPECT_EQ(Main::plot().key, 1);
    EXPECT_EQ(boxesLeft(), left);
    EXPECT_FALSE(isGuarded({9, 10}) || isGuarded({11, 7}));
    const int kept = materials();
    EXPECT_GT(kept, gained);

    walkTo({8, 10});
    walkTo({9, 5});
    ASSERT_EQ(Plot::nowPage, 0);
    walkTo({0, 12});
    command("撤离");
    untilCampOrTitle();
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_FALSE(Game::fb || Game::mota || Game::xzc);
    EXPECT_EQ(materials(), kept);
}

TEST_F(Playthrough, ALostSmallBattleGivesBackTheCampAsItWas) {
    startAfter(4, 0);
    trainTo(20);
    const nlohmann::ordered_json camp = campNow();

    departForSideStage(2);
    ASSERT_TRUE(untilMove());
    const int before = materials();
    ASSERT_EQ(challenge({11, 7}), Outcome::Won);
    ASSERT_TRUE(untilMove());
    ASSERT_GT(materials(), before);

    walkTo({8, 19});
    command("战斗");
    ASSERT_TRUE(untilMove());
    ASSERT_TRUE(Game::xzc);
    // The one favour: the first blow that lands fells its target.
    for (const auto& member : Main::p_arr) member->hp = 1;
    for (int round = 0; untilMove() && Game::xzc; ++round) {
        ASSERT_LT(round, 20);
        endTurn();
    }
    untilCampOrTitle();
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_FALSE(Game::fb || Game::mota || Game::xzc);
    EXPECT_EQ(Game::nowStage, 4);
    EXPECT_EQ(nlohmann::ordered_json::diff(camp, campNow()).dump(), "[]");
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
