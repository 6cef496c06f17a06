/*
 * Ends battles in each way the game knows here and checks where the player lands and what is kept.
 * Most tests start a stage, note or change some value, then end the battle by a script line or by
 * setting the flag that the game's own buttons would lead to. Giving up a stage takes gains back,
 * while withdrawing from a dungeon or winning a small battle inside it keeps them. The battle
 * report is scored here too.
 */
#include "game/table/Rw_list.h"
#include "game/table/TongJi.h"
#include "script/ScriptTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class StageOutcome : public ScriptTest {
protected:
    // Serves both a scripted defeat and giving up through Main::back. The first click must do
    // nothing; the one after 90 frames closes the screen.
    void dismissDefeatScreen() {
        untilShown("GameOver");
        clickTalk();
        game.frames(90);
        ASSERT_TRUE(shown("GameOver")) << "a click while it plays is ignored";
        clickTalk();
        EXPECT_FALSE(shown("GameOver"));
    }
};

TEST_F(StageOutcome, AWinPaysATicketAndTheFallenBossJoinsWithCopiesOfHerEquipment) {
    toBattle(5);
    Rw* boss = Plot::search_Rw(9, Main::mc_arr);
    // For an enemy these are ids in the table of all equipment. Once she joins, zb holds positions
    // in Rw::t_zb, where copies of 8 and 15 are appended, hence stored and stored + 1 below.
    boss->zb = {8, 15, Rw::kNoItem};
    // Orders given to her as an enemy, which must be gone when she has joined.
    boss->move_aim = {{1, 1}};
    boss->ai_move = AiHold;
    const auto extras = Game::all_zb[15].fjxx;
    const int stored = static_cast<int>(Rw::t_zb.size());
    const int tickets = Plot::em_rcq;
    const std::string title = Main::plot().plotName;
    play("subMan mc_arr 9 die\n> 通关");
    proceedUntil([] { return Game::zt == SceneStoryAfter; });

    EXPECT_EQ(Rw::t_rw.back(), boss);
    EXPECT_THAT(boss->zb, ElementsAre(stored, stored + 1, Rw::kNoItem));
    EXPECT_EQ(Rw::t_zb.back().zbId, 15);
    EXPECT_EQ(Rw::t_zb.back().fjxx, extras);
    EXPECT_TRUE(Rw::t_zb.back().jbEquipped);
    EXPECT_THAT(boss->move_aim, IsEmpty());
    EXPECT_EQ(boss->ai_move, AiMove);
    EXPECT_EQ(Plot::em_rcq, tickets + 1);
    EXPECT_EQ(Game::nowStageName, title);
    EXPECT_THAT(Main::everyone(), IsEmpty());
    proceedUntil([] { return Game::zt == SceneCamp; });
}

TEST_F(StageOutcome, LosingTheFirstStageLeadsToTheTitle) {
    toBattle(1);
    play("> 作战失败");
    dismissDefeatScreen();
    EXPECT_TRUE(shown("newGame"));
}

TEST_F(StageOutcome, GivingUpTakesEverythingBackAndTheStageCanBePlayedAgain) {
    toBattle(2);
    const int money = Game::money;
    // A gain made during the stage, which must be lost again, unlike the same sum in the dungeon
    // tests.
    Game::money += 999;
    Main::back = true;
    dismissDefeatScreen();
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_EQ(Game::money, money);
    EXPECT_EQ(Game::nowStage, 1);
    EXPECT_THAT(Plot::charactersOf(Rw::t_rw), ElementsAre(0, 5));

    game.frames(12);
    depart();
    proceedUntil([] { return shown("AimMC"); });
}

TEST_F(StageOutcome, TheWaveChallengeTradesATicketForALevel) {
    toCamp(12);
    enterSideStage(Plot::kWaveChallenge);
    const int tickets = Plot::em_rcq;
    // Something must be recorded first, or the check for an empty list at the end would pass
    // without anything having been cleared.
    ASSERT_THAT(Plot::FB_round_done[Plot::kWaveChallenge], Not(IsEmpty()));
    play("> 通关");
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_EQ(Plot::em_rcq, tickets - 1);
    EXPECT_EQ(Plot::em_lv, 2);
    EXPECT_EQ(Game::gameStage, 12);
    EXPECT_FALSE(Game::fb);
    EXPECT_THAT(Plot::FB_round_done[Plot::kWaveChallenge], IsEmpty());
}

TEST_F(StageOutcome, WithdrawingKeepsTheGains) {
    toCamp(12);
    enterSideStage(1);
    // Holds the sum after the gain, so the check below proves that the 999 are kept.
    const int money = Game::money += 999;
    ASSERT_THAT(Plot::FB_round_done[1], Not(IsEmpty()));
    Plot::leave = true;
    Main::zt = BattleHeld;
    game.frames(2);
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_EQ(Game::money, money);
    EXPECT_EQ(Game::nowStage, 12);
    EXPECT_FALSE(Game::mota || Plot::leave);
    EXPECT_THAT(Plot::FB_round_done[1], IsEmpty());
}

TEST_F(StageOutcome, ASmallBattleIsPlacedByHandAndItsWinGoesBackToTheDungeon) {
    toCamp(12);
    enterSideStage(1);
    EXPECT_EQ(Main::p_arr.size(), 1);
    ASSERT_EQ(Main::sp_arr.size(), 4);
    const size_t guards = Main::mc_arr.size();
    const Cell guard = Main::mc_arr[0]->cell();
    // Walks next to the guard, because the attack on him is what starts the small battle.
    moveUnit(*Main::p_arr[0], {guard.row, guard.col - 1});
    game.cell(guard);
    untilShown("Menu");
    tap("Menu.b0");
    proceedUntil([] { return PlotMC::zt == ScriptPlacing; });

    std::vector<Cell> free;
    for (int col = 0; col < Main::w; ++col) {
        if (Main::occupant({9, col}) == SideNone) free.push_back({9, col});
    }
    // A cell outside the placing area and one held by an enemy: neither click may place anybody.
    for (const Cell refused : {Cell{0, 0}, Main::mc_arr[0]->cell()}) game.cell(refused);
    EXPECT_EQ(Main::p_arr.size(), 1);
    // The second click on free[0] meets a cell that is already taken. The layout is then taken
    // back with t2, which must clear the cell again.
    for (const int i : {0, 0, 1, 2, 3}) game.cell(free[i]);
    tap("DingWei.t2");
    EXPECT_EQ(Main::occupant(free[0]), SideNone);
    // Placed from right to left, so member i stands on free[4 - i]: the first on free[4], the
    // fourth on free[1].
    for (const int i : {4, 3, 2, 1}) game.cell(free[i]);
    tap("DingWei.t1");
    proceedUntil(playersMove);

    EXPECT_EQ(Plot::charactersOf(Main::p_arr), Main::sp_arr);
    std::set<int> casters;
    for (size_t i = 0; i < Main::p_arr.size(); ++i) {
        EXPECT_EQ(Main::unitAt(free[4 - i]), Main::p_arr[i].get());
        // A set drops duplicates, so a size of 4 means that no two members share a zu_index.
        casters.insert(Main::p_arr[i]->zu_index);
    }
    EXPECT_EQ(casters.size(), 4);

    const int money = Game::money += 999;
    ASSERT_THAT(Plot::XZC_round_done[1], Not(IsEmpty()));
    play("> 通关");
    until(playersMove);
    EXPECT_TRUE(Game::mota && !Game::xzc);
    EXPECT_EQ(Game::money, money);
    // Winning the small battle removes just the guard who was attacked.
    EXPECT_EQ(Main::mc_arr.size(), guards - 1);
    EXPECT_THAT(Plot::XZC_round_done[1], IsEmpty());
}

TEST_F(StageOutcome, TheReportScoresTheBattle) {
    struct Case {
        int round, kill, die, maxRw;
        int score;
        const char* deployed;
    };
    toBattle(1);
    Rw_list::sendRw = 5;
    int total = 0;
    // The second case has no limit on units, so the report shows dashes. With three boxes in the
    // stage and one still closed, both cases show 2/3.
    for (const Case& c : {Case{8, 20, 1, 7, 5120, "5/7"}, {5, 0, 12, 0, 400, "-/-"}}) {
        Plot& plot = stage();
        plot.t_box = 3;
        plot.box.resize(1);
        plot.maxRw = c.maxRw;
        Main::round = c.round;
        Game::kill = c.kill;
        Game::die = c.die;
        const auto report = make<TongJi>();
        EXPECT_EQ(textOf("TongJi.s"), cat(c.score));
        // The total runs on from report to report: 5120, then 5520.
        EXPECT_EQ(textOf("TongJi.ts"), cat(total += c.score));
        EXPECT_EQ(textOf("TongJi.j"), c.deployed);
        EXPECT_EQ(textOf("TongJi.b"), "2/3");
        report->dismiss();
    }
    // Rounds add up as 8 + 5 and losses as 1 + 12, so both totals are 13.
    EXPECT_EQ(Game::t_round, 13);
    EXPECT_EQ(Game::t_die, 13);

    game.frames();
    play("> 显示战报\n> 通关");
    // A click beside the report must not carry the script on to the win; only the report's ok
    // does.
    clickTalk();
    EXPECT_EQ(Game::zt, SceneBattle);
    tap("TongJi.ok");
    EXPECT_EQ(Game::zt, SceneStoryAfter);
}

}  // namespace
