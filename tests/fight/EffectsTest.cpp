/*
 * Creates the battle's decorative clips directly and checks what they show for the state of the
 * stage and its units. The clips read shared state such as Game::fb, Main::player and
 * Plot::nowPage, so each test sets that before making a clip or advancing frames.
 */
#include "game/effect/Effects.h"

#include "fight/FightTest.h"
#include "game/plots/Plot.h"

namespace {

using Effects = FightTest;

// Answers the first row of that rank; the table must hold one.
int templateOf(Rank rank) {
    return std::find_if(Game::all_zb.begin(), Game::all_zb.end(),
                        [rank](const EquipmentRow& row) { return row.zbRank == rank; })
        ->zbId;
}

TEST_F(Effects, TheStageTitleNamesTheKindOfStage) {
    const auto expectTitle = [](const std::string& heading, const std::string& name) {
        const auto title = make<StageTitle>();
        EXPECT_EQ(title->field("mc1.t").text, heading);
        EXPECT_EQ(title->field("mc2.t").text, name);
    };
    expectTitle("第一关", Main::plot().plotName);
    Game::fb = true;
    expectTitle("副本关卡", Main::plot().plotName);
    // fb is still set here, so the battlefield's title takes precedence over it.
    Game::xzc = true;
    expectTitle("进入战场", "准备战斗");
}

TEST_F(Effects, ATrailShowsTheBestEquipmentOrElseTheGround) {
    Rw& walker = put(kSoldier, SideEnemy, {13, 5});
    Main::player = &walker;
    const auto trail = [] { return make<Star>(1, 0)->frame(); };
    EXPECT_EQ(trail(), 5);
    walker.fly = true;
    EXPECT_EQ(trail(), 1);
    // A outranks B whatever the slot, and equipment outranks flight, as the walker still flies.
    walker.zb = {templateOf(Rank::A), Rw::kNoItem, templateOf(Rank::B)};
    EXPECT_EQ(trail(), 3);
    walker.zb[1] = templateOf(Rank::S);
    EXPECT_EQ(trail(), 4);
    until([] { return !shown("Star"); }, 30);
}

TEST_F(Effects, ALockShowsWhileItIsShutAndOnItsPage) {
    Main::plot().lock = {{.lockCell = {{13, 5}}}};
    make<Lock>(0);
    game.frames(3);
    EXPECT_TRUE(shown("Lock"));
    Plot::nowPage = 1;
    game.frames();
    EXPECT_FALSE(shown("Lock"));

    Plot::nowPage = 0;
    Main::plot().lock[0].lockOpen = true;
    // A lock that is already open when its clip is made does not show.
    make<Lock>(0);
    EXPECT_FALSE(shown("Lock"));
}

TEST_F(Effects, AnEntranceHidesItsUnitAndTakesNoClicks) {
    Rw& unit = put(kImp, SideEnemy, {13, 5});
    const auto entrance = make<DengChang>(unit);
    game.frames(5);
    EXPECT_EQ(unit.alpha, 0);
    EXPECT_EQ(entrance->pick(entrance->position()), nullptr);
    until([&] { return !entrance->parent(); }, 30);
    EXPECT_EQ(unit.alpha, 1);
}

}  // namespace
