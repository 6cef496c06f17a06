/*
 * Works the list in which units are picked for a battle and checks who then stands on the field.
 * The script opens the list, taps on rows change the choice, and ok lets the script go on with the
 * units in the order expected by the last checks.
 */
#include "game/table/Rw_list.h"
#include "script/ScriptTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

using Deployment = ScriptTest;

TEST_F(Deployment, FixedRestingAndSurplusUnitsAreRefused) {
    toBattle(1);
    // By rank: the leader, then characters 1 to 8.
    Rw::t_rw[0]->level = 20;
    // They join in reverse, and the experience runs from 42 for character 8 to 49 for character 1,
    // so the list has to sort them.
    for (int character = 8; character >= 1; --character) {
        Rw::t_rw.push_back(Rw::create(character));
        Rw::t_rw.back()->exp = 50 - character;
    }
    Rw::findIn(Rw::t_rw, 2)->ztt = 0;
    TestPlot& plot = stage("[event 7]\nshowList Rw_list");
    place({SidePlayer, 1, {}, {9, 12}});
    place({SidePlayer, 19, {}, {9, 12}});
    plot.maxRw = 5;
    plot.man[Plot::kDeploySlots].assign(3, {SidePlayer, 0, {}, {9, 12}});
    plot.due = 7;
    game.frames();
    EXPECT_EQ(textOf("t_count"), "已选择 3/5");
    EXPECT_THAT(textOf("Rw_list.b2.id"), EndsWith("(休战)"));

    // Rows 0 and 1 are fixed, row 2 rests and row 3 is picked and put back, so only row 5 raises
    // the count from 3 to 4.
    for (const int row : {0, 1, 2, 3, 3, 5}) tap(cat("Rw_list.b", row));
    EXPECT_EQ(textOf("t_count"), "已选择 4/5");
    tap("b_down");
    tap("b_down");
    EXPECT_EQ(textOf("tf_page"), "2/2");
    // Character 8 takes the fifth and last place, so the taps that follow, here and on the first
    // page, are refused.
    for (const int row : {1, 0}) tap(cat("Rw_list.b", row));
    tap("b_up");
    tap("Rw_list.b4");
    EXPECT_TRUE(shown("Rw_list.b5.mc") && !shown("Rw_list.b4.mc"));

    tap("Rw_list.ok");
    untilWaiting();
    EXPECT_THAT(Plot::charactersOf(Main::p_arr), ElementsAre(0, 1, 19, 5, 8));
    EXPECT_EQ(Rw_list::sendRw, 4);
}

TEST_F(Deployment, ADungeonNeedsSomebodyAndItsFirstPickWalks) {
    toCamp(1);
    departForSideStage(1);
    proceedUntil([] { return shown("Rw_list"); });
    // Nobody is picked yet, so the list must stay open for the taps below.
    tap("Rw_list.ok");
    tap("Rw_list.b1");
    tap("Rw_list.b0");
    tap("Rw_list.ok");
    untilWaiting();
    EXPECT_THAT(Plot::charactersOf(Main::p_arr), ElementsAre(5));
    EXPECT_THAT(Main::sp_arr, ElementsAre(5, 0));
}

}  // namespace
