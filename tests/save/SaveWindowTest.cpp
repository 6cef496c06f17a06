/*
 * Drives the save window by taps and compares what it shows with what reaches memory and the
 * store. A test usually takes a whole slot with slotNow, spoils the running game, loads, and
 * expects the same slot again, so a field that is not restored shows up in the diff. Failed writes
 * are simulated through the store, and cloud slots are handed to Game::sl directly.
 */
#include "save/SaveTest.h"

namespace {

using testing::Contains;

class SaveWindow : public SaveTest {
protected:
    void openFromOptions(std::string_view button) {
        tap("b_menu.option");
        tap(cat("Option.", button));
    }
};

TEST_F(SaveWindow, SavesAndLoadsInsideABattle) {
    toBattle(3);
    openFromOptions("b_save");
    EXPECT_EQ(textOf("SL_MC.b1.m"), "第3关 第1回合 武士");
    EXPECT_EQ(textOf("SL_MC.b2.m"), "Name:");
    tap("SL_MC.b1");
    EXPECT_FALSE(shown("SL_MC.tt")) << "the autosave cannot be overwritten";

    tap("SL_MC.b2");
    EXPECT_EQ(textOf("SL_MC.tt"), "确定存档到档案2？");
    tap("SL_MC.yes");
    EXPECT_EQ(stored()["arr"][2]["b_d"], textOf("SL_MC.b2.d"));
    tap("SL_MC.b2");
    EXPECT_EQ(textOf("SL_MC.tt"), "档案2已有内容\n确定覆盖？");
    tap("SL_MC.no");
    tap("SL_MC.back_btn");
    EXPECT_TRUE(playersMove());

    // Taken before the money and the first enemy are changed, so the comparison at the end needs
    // the load to bring back both.
    const Json saved = slotNow();
    Game::money = 1;
    Main::mc_arr[0]->f_die();
    openFromOptions("b_load");
    tap("SL_MC.b3");
    EXPECT_FALSE(shown("SL_MC.tt")) << "an empty slot cannot be loaded";
    tap("SL_MC.b2");
    EXPECT_EQ(textOf("SL_MC.tt"), "确定读取档案2?");
    tap("SL_MC.yes");
    EXPECT_THAT(game.takeSounds(), Contains("确定"));
    untilLoaded();
    until(playersMove, /*mostFrames=*/2);
    EXPECT_SAME_SLOT(saved, slotNow());
}

TEST_F(SaveWindow, ResumesFromTheTitleAndKeepsTheWayBackToTheCamp) {
    toCamp(1, /*job=*/2);
    enterSideStage(1);
    const Json saved = slotNow();
    ASSERT_TRUE(Game::sl->saveTo(4));
    Game::switchTo(SceneTitle);
    game.frames(2);
    reopenStore();

    tap("loadGame");
    EXPECT_EQ(textOf("SL_MC.b4.m"), "副本1 巫师");
    confirm(4);
    untilLoaded();
    until(playersMove, /*mostFrames=*/2);
    EXPECT_SAME_SLOT(saved, slotNow());

    Game::money = 1;
    Main::back = true;
    game.frames(2);
    EXPECT_EQ(Game::zt, SceneCamp);
    // The slot carries a second state under ss. Giving up returns to that one, so the 1 set above
    // must not survive.
    EXPECT_EQ(Game::money, saved["ss"]["money"]);
    EXPECT_EQ(Game::sl->loadCount(saved["num"]), 1);
}

TEST_F(SaveWindow, AFailedSaveKeepsTheOldSlotAndSaysSo) {
    toBattle(1);
    openFromOptions("b_save");
    confirm(2);
    // Sets the money to 77 and keeps the sum that slot 2 was just saved with.
    const int before = std::exchange(Game::money, 77);

    store.failWrites = true;
    confirm(2);
    EXPECT_THAT(textOf("SL_MC.tt"), testing::StartsWith("存档失败"));
    EXPECT_EQ(Game::sl->memorySlot(2).slot.money, before);
    store.failWrites = false;
    // Writes memory out again. Had the failed save stayed in memory, 77 would now reach the store
    // although the player was told that it failed.
    Game::sl->flush();
    EXPECT_EQ(stored()["arr"][2]["money"], before);

    // The failure message still offers yes, and tapping it tries the same save again.
    tap("SL_MC.yes");
    EXPECT_FALSE(shown("SL_MC.tt"));
    EXPECT_EQ(stored()["arr"][2]["money"], 77);
}

TEST_F(SaveWindow, CloudSlotsStayInMemoryAndNeedABattle) {
    toTitle();
    std::vector<Json> withoutBattle{slotNow()};
    toCamp(2);
    withoutBattle.push_back(slotNow());
    depart();
    proceedUntil(playersMove);
    withoutBattle.push_back(slotNow());
    // Even a slot taken during a battle is refused once xzc is set.
    withoutBattle.back()["xzc"] = true;
    for (const Json& slot : withoutBattle) {
        EXPECT_EQ(refusalOf(slot.dump()), "无法读取档案8\n没有可继续的战斗");
    }

    load(slotNow());
    EXPECT_EQ(stored()["arr"][8].dump(), "{}");
    // Cloud index 7 fills slot 8, so -1 would hit slot 0, 10 would hit slot 11, one past the
    // stored array, and adding one to the largest int would overflow.
    for (const int index : {-1, 10, std::numeric_limits<int>::max()}) {
        Game::sl->receiveCloudSlot(index, "{}");
    }
    EXPECT_TRUE(Game::sl->memorySlot(1).slot.saved);
}

}  // namespace
