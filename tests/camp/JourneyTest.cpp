// The ways into and out of the camp.

#include "camp/CampTest.h"
#include "game/SL.h"
#include "game/save/SlotJson.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class JourneyTest : public CampTest {
protected:
    void untilCamp() {
        // Waiting for the scene alone would return while Game::turn is still set. The curtain may
        // still be opening at the end of this wait, which the curtain test relies on.
        proceedUntil([] { return Game::zt == SceneCamp && !Game::turn; });
    }
    void quitStage() {
        // Quitting goes through the same GameOver screen as a defeat, so both ways share the rest
        // of the path.
        Main::back = true;
        passDefeatScreen();
    }
    void passDefeatScreen() {
        proceedUntil([] { return shown("GameOver"); });
        game.frames(90);
        game.click({400, 250});
    }

    /// All that the player owns and has achieved.
    static std::string belongings() {
        // Reading the save slot's JSON compares what would be stored, not single fields. A key
        // that is absent makes at() throw, so it can't drop out of the comparison unnoticed.
        const auto slot = nlohmann::ordered_json::parse(Game::sl->currentSlotJson());
        std::string text;
        for (const char* key : {"money", "cl", "t_zb", "t_rw", "nowStage", "t_kill", "t_score"}) {
            text += cat(key, ": ", slot.at(key).dump(1), "\n");
        }
        return text;
    }

    /// Clicks where each of the camp's controls lies; what covers them is to be kept open.
    void clickThrough(std::string_view window) {
        for (const char* control : {"s2", "t_back", "produce", "fb", "ok", "info.b0", "info.b1"}) {
            game.click(Driver::centreOf(Game::MC->child(control)));
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(shown(window)) << control;
        }
    }
    static void expectCampUntouched() {
        EXPECT_EQ(Game::MC->child("btn1").alpha, 1);
        EXPECT_EQ(Game::MC->clip("info").label(), "roster");
        // These are the windows that t_back, fb and produce would have opened, while s2 would have
        // taken the view off the roster. Callers must close their own window first.
        for (const char* window : {"Tips", "FB", "Produce"}) EXPECT_FALSE(shown(window)) << window;
    }
};

TEST_F(JourneyTest, FromTheFirstVictoryToTheNextDeparture) {
    toBattle(1);
    tap("win");
    untilCamp();
    EXPECT_THAT(textOf("gl"), testing::MatchesRegex("第1关 .+ 完成"));
    // With the storage emptied, the cap is index 0 and the crafted shield index 1.
    Rw::t_zb.clear();
    stock({cast::LeatherCap});
    setMaterials({3, 1, 0, 1});
    const int money = Game::money;

    Rw& unit = open(Weapons);
    const int power = *unit.wp[0].wpPower;
    const int hp = unit.t_hp;
    const int defence = unit.fy;
    tap("wp.b0");
    tap("improveWp.btn");
    EXPECT_EQ(unit.wp[0].wpPower, power + 200);
    EXPECT_EQ(textOf("t_money"), cat(money - 3000));

    // A template without extra attributes makes the crafted shield worth exactly 500 hp and 250
    // defence, the amounts expected of the fighter at the end.
    Game::all_zb[cast::SmallShield].fjxx = {};
    tap("produce");
    craft(0);
    EXPECT_THAT(materials(), ElementsAre(1, 0, 0, 1));
    // 3000 for the upgrade and 2000 for the craft; the sale of the cap later brings 3000 back,
    // which leaves 2000 spent.
    EXPECT_EQ(textOf("t_money"), cat(money - 5000));
    tap("Produce.back");

    open(Gear);
    tapCell(1);
    EXPECT_THAT(unit.zb, ElementsAre(-1, 1, -1));

    tap("produce");
    sell(0);
    tap("Produce.back");
    // The shield stays worn, but its index drops from 1 to 0 because the cap before it was sold.
    EXPECT_THAT(unit.zb, ElementsAre(-1, 0, -1));
    EXPECT_EQ(textOf("t_money"), cat(money - 2000));

    const int character = unit.index;
    depart();
    proceedUntil(playersMove);
    EXPECT_EQ(Game::gameStage, 2);
    // The snapshot keeps the stage number from before the departure, although the battle is
    // already that of stage 2.
    EXPECT_EQ(Game::ss.nowStage, 1);
    EXPECT_EQ(Game::ss.money, money - 2000);
    const Rw& fighter = *Rw::findIn(Main::p_arr, character);
    EXPECT_EQ(fighter.hp, hp + 500);
    EXPECT_EQ(fighter.fy, defence + 250);
    EXPECT_THAT(fighter.wp_lv, Contains(1));
}

TEST_F(JourneyTest, QuittingOrLosingGivesBackTheCampAsItWasLeft) {
    toCamp(2);
    stock({cast::LeatherCap, cast::SmallShield});
    setMaterials({1, 2, 3, 4});
    open(Gear);
    tapCell(1);
    open(Weapons);
    tap("wp.b0");
    tap("improveWp.btn");
    tap("s1");
    const std::string before = belongings();

    // Both rounds compare with the same text, so the second also shows that a camp given back once
    // can be left and given back again.
    for (const bool quits : {true, false}) {
        depart();
        proceedUntil(playersMove);
        // Money, storage, materials and experience are changed in battle because belongings()
        // covers them; without these changes the comparison would hold even if nothing were
        // restored.
        Game::money += 777;
        stock({cast::WarBoots});
        setMaterials({9, 9, 9, 9});
        Main::p_arr[0]->exp += 30;
        if (quits) {
            quitStage();
        } else {
            defeatAll(SidePlayer);
            passDefeatScreen();
        }
        untilCamp();
        EXPECT_EQ(belongings(), before) << (quits ? "after quitting" : "after losing");
    }
}

TEST_F(JourneyTest, LosingTheFirstStageLeadsToTheTitle) {
    toBattle(1);
    quitStage();
    EXPECT_EQ(Game::zt, SceneTitle);
}

TEST_F(JourneyTest, NoClickGoesThroughAWindow) {
    toCamp(2);
    tap("produce");
    clickThrough("Produce");
    tap("Produce.back");
    expectCampUntouched();

    // 28 caps fill one page exactly, and the count of 29 further down shows that a single craft
    // went through despite all the clicks.
    stock({cast::LeatherCap}, 28);
    setMaterials({9, 9, 9, 9});
    tap("produce");
    tapCell(0);
    clickThrough("SellZb");
    tap("SellZb.back");
    tap("mc0.btn");
    clickThrough("Producing");
    // The craft gets time to finish, so that the next click is the one that closes its window. It
    // lands on a filled cell and would open the sale if it were passed on.
    game.frames(30);
    tapCell(0);
    EXPECT_FALSE(shown("Producing") || shown("SellZb")) << "that click only closes the window";
    EXPECT_EQ(Rw::t_zb.size(), 29u);
    tap("Produce.back");

    tap("t_back");
    clickThrough("Tips");
    tap("Tips.back");
    expectCampUntouched();

    tap("fb");
    game.click(Driver::centreOf(Game::MC->child("ok")) + Point{60, 10});
    tap("FB.back");
    // A departure doesn't change the scene at once. The curtain test allows it 20, so after 30
    // frames a click that had reached "ok" would show.
    game.frames(30);
    ASSERT_EQ(Game::zt, SceneCamp);
    expectCampUntouched();
}

TEST_F(JourneyTest, TheCampTakesNoClickOnceItHasBeenLeft) {
    toCamp(2);
    // The position has to be read now, because the camp's clip is no longer the one on show after
    // leaving.
    const Point back = Driver::centreOf(Game::MC->child("t_back"));
    tap("t_back");
    // A quick second click, in the same frame as the answer, lands where the camp's button was.
    for (const Point at : {Driver::centreOf(*Driver::find("Tips.tt")), back}) {
        game.move(at);
        game.press(at);
        game.release(at);
    }
    game.frames(2);
    ASSERT_EQ(Game::zt, SceneTitle);
    EXPECT_FALSE(shown("Tips"));

    tap("loadGame");
    const auto open = Driver::open();
    // Counting the open windows tells one from two, which shown() could not.
    EXPECT_EQ(std::count(open.begin(), open.end(), "SL_MC"), 1);
}

TEST_F(JourneyTest, TheCurtainClosesEvenWhileOpeningAndLetsNoClickThrough) {
    toBattle(1);
    tap("win");
    untilCamp();
    // If the curtain had already finished opening, the tap below would no longer test a departure
    // during the opening.
    ASSERT_LT(Game::MC->clip("black").frame(), 10);
    tap("ok");
    clickThrough("black");
    expectCampUntouched();
    until([] { return Game::zt == SceneStoryBefore; }, 20);
    EXPECT_EQ(Game::nowStage, 2);
}

TEST_F(JourneyTest, TheEndingPlaysByItselfAndLeadsToTheTitle) {
    toCamp(12);
    tap("ok");
    untilShown("Ending");
    EXPECT_THAT(game.takeSounds(), Contains("m_片尾音乐"));
    EXPECT_FALSE(Game::ss.saved) << "this departure takes no snapshot of the camp";
    const Clip& ending = dynamic_cast<Clip&>(*Driver::find("Ending"));

    std::vector<std::string> lines;
    until([&] {
        const std::string& line = ending.field("tf.t").text;
        // The text is sampled over and over, so a line is kept only when it differs from the one
        // before. Empty moments are skipped and don't make the same line count twice.
        if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
        return ending.atLastFrame();
    });
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_THAT(lines.front(), testing::StartsWith("阿跃："));
    EXPECT_THAT(lines.back(), testing::StartsWith("【"));

    std::vector<int> slides;
    for (int frame = 0; frame < 2000; ++frame) {
        game.frames();
        // One entry is added for each frame at full alpha, not for each picture, so the 22 below
        // also limits how long a slide may stay fully visible.
        if (ending.child("mc.pic").alpha == 1) slides.push_back(ending.clip("mc.pic").frame());
    }
    ASSERT_EQ(slides.size(), 22u);
    EXPECT_THAT(std::vector(slides.end() - 3, slides.end()), ElementsAre(20, 24, 25));
    EXPECT_EQ(ending.child("mc.stuff").y, -1300);

    tap("Ending.back");
    EXPECT_EQ(Game::zt, SceneTitle);
    EXPECT_FALSE(shown("Ending"));
    EXPECT_EQ(Game::nowStage, 0);
}

}  // namespace
