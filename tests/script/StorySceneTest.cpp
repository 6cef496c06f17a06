/*
 * Plays the scenes before a stage, with their pictures and the march across the map. The first two
 * tests mount their own lines over those of a real stage and click through them until the battle
 * begins. The last one reads the real stories and compares them with the routes drawn for them.
 */
#include "script/ScriptTest.h"

namespace {

using testing::Contains;

class StoryScene : public ScriptTest {
protected:
    /// Enters the scene before a stage, with these lines in the place of its own.
    void open(int stageNumber, const std::string& lines) {
        // Starts from the camp before the stage. The lines have to be mounted before the switch,
        // since the scene takes its story from the package.
        toCamp(stageNumber - 1);
        const std::string file = cat("story/Plot", stageNumber, ".story");
        platform::package().mount(platform::Package::build({{file, "[before]\n" + lines}}));
        Game::gameStage = Game::nowStage = stageNumber;
        Game::switchTo(SceneStoryBefore);
        game.frames(3);
    }

    // One child of the route is no footprint and is left out of the count.
    static size_t footprints() { return Driver::find("WorldMap.jt.mc")->children().size() - 1; }
};

TEST_F(StoryScene, AnOpeningPictureNeedsNoClickAndTheGateHoldsTheScript) {
    open(12, "pic 地窖\n云澈：走。\npic 进入结界之门 hide\n> 完。");
    EXPECT_EQ(Game::MC->clip("bg").label(), "地窖");
    EXPECT_EQ(Driver::talk(), "");
    clickTalk();
    EXPECT_EQ(Driver::talk(), "云澈：走。");
    clickTalk();
    // Clicks on each frame while the gate plays must not hurry it; only the click after this loop
    // brings up the next line.
    for (int frame = 2; frame < 90; ++frame) clickTalk();
    EXPECT_EQ(Driver::talk(), "");
    clickTalk();
    EXPECT_EQ(Driver::talk(), "【完。】");
    clickTalk();
    EXPECT_EQ(Game::zt, SceneBattle);
}

TEST_F(StoryScene, TheMarchHaltsForTalkAndThenEndsTheScene) {
    open(10, "> 显示地图动画\n云澈：歇一歇。\n> 显示地图动画");
    clickTalk();
    const auto& route = dynamic_cast<Clip&>(*Driver::find("WorldMap.jt.mc"));
    EXPECT_EQ(framesUntil([&] { return route.playing(); }), 49);
    untilWaiting();
    const size_t prints = footprints();
    // A print is left about every six frames, so at frame 60 there are nine to eleven.
    EXPECT_NEAR(prints, route.frame() / 6.0, 1);
    clickTalk();
    game.frames(60);
    EXPECT_EQ(Driver::talk(), "云澈：歇一歇。");
    // The march stands still during the talk, so 60 frames add no print.
    EXPECT_EQ(footprints(), prints);
    EXPECT_EQ(route.child("mc").toView().origin, platform::kView.centre());

    clickTalk();
    until([&] { return route.atLastFrame(); });
    EXPECT_EQ(framesUntil([] { return Game::MC->clip("bg").children().size() == 1; }), 201);
    EXPECT_THAT(game.takeSounds(), Contains("clear"));
    game.frames();
    EXPECT_EQ(Game::zt, SceneBattle);
}

TEST_F(StoryScene, EveryRouteHasAsManyStopsAsItsStoryExpects) {
    const auto routes = make<Clip>("Routes");
    for (int number = 2; number <= 12; ++number) {
        const Story story =
            Story::parse(platform::package().get(cat("story/Plot", number, ".story")));
        const Script& lines = story.sections.at("before");
        int marches = 0;
        for (const ScriptLine& line : lines) marches += script::isToken(line, script::kMarch);
        EXPECT_TRUE(script::isToken(lines.back(), script::kMarch)) << number;

        routes->show(number);
        Clip& route = routes->clip("mc");
        int stops = 0;
        // A frame with a label is a stop. The loop ends on reaching the last frame, so that one is
        // not counted.
        for (route.show(1); !route.atLastFrame(); route.showNext()) stops += !route.label().empty();
        // Stops lie between marches: three marches need two stops, and the last march runs to the
        // end of the route.
        EXPECT_EQ(stops, marches - 1) << number;
    }
}

}  // namespace
