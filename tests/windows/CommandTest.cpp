/*
 * Drives the command menu, the weapon window, the skill list and the tutorial arrow by clicks, and
 * checks what they offer for the state a unit is in. The tests write unit and stage data directly,
 * then read back rows, colours and battle state. Checks build on what earlier ones in the same
 * test left behind, so their order matters.
 */
#include "game/effect/Arrow.h"
#include "game/plots/Plot.h"
#include "game/table/JS_List.h"
#include "game/table/Menu.h"
#include "windows/WindowsTest.h"

using testing::ElementsAre;

namespace {

class CommandTest : public WindowsTest {
protected:
    // Clicking the cell opens the menu, and clicking away afterwards leaves the field ready for
    // the next call. The menu's lower edge, in view coordinates, must not pass Main::hh.
    Lines rowsOf(Rw& unit) {
        game.cell(unit.cell());
        const Lines rows = menuRows();
        const Node& menu = *Driver::find("Menu");
        EXPECT_LE(menu.toView()(menu.bounds()).bottom(), Main::hh);
        clickAway();
        return rows;
    }
};

TEST_F(CommandTest, TheMenuOffersWhatFitsTheUnitAndTheMoment) {
    toBattle(1, 4);
    leader().fly = true;
    EXPECT_EQ(rowsOf(leader()), (Lines{"医治", "移动", "战斗", "落地", "策略", "待命", "能力"}));
    EXPECT_EQ(rowsOf(foe()), Lines{"能力"});

    Rw& stranger = foe();
    // Both entries name the same target, but the first is used up, so the talk row must come from
    // the second.
    Plot::shuode = {{.target = stranger.index, .used = true}, {.target = stranger.index}};
    moveUnit(stranger, {7, 13});
    EXPECT_EQ(rowsOf(leader()).front(), "医治") << "a diagonal neighbour is out of earshot";
    moveUnit(stranger, {7, 12});
    EXPECT_THAT(rowsOf(leader()), testing::AllOf(testing::SizeIs(8), testing::Contains("说得")));
    EXPECT_EQ(Menu::shuode_arr_num, 1);
    // With the talk row the menu already has eight rows, so the changed mode and stage must not
    // push 能力 off its end.
    Game::fb = true;
    const int stage = std::exchange(Game::gameStage, 3);
    EXPECT_EQ(rowsOf(leader()).back(), "能力") << "eight rows at most, even when stages disagree";
    Game::fb = false;
    Game::gameStage = stage;
    Plot::shuode.clear();

    // An obstacle below the flying unit and no mp between them take 落地 and 医治 off the menu.
    setTerrain(leader().cell(), TerrainCode::Obstacle);
    leader().mp = 0;
    EXPECT_EQ(rowsOf(leader()), (Lines{"移动", "战斗", "策略", "待命", "能力"}));

    order(leader(), "待命");
    EXPECT_EQ(rowsOf(leader()), Lines{"能力"});
}

TEST_F(CommandTest, OnlyWeaponsThatCanBeUsedNowCanBePicked) {
    toBattle(1, 1);  // Fists, a gun that needs standing still, a cannon that needs 105 morale.
    const auto red = [] {
        std::vector<bool> rows;
        for (int i = 0; i < 3; ++i) rows.push_back(colorOf(cat("wp.b", i, ".n")) == colors::kUnmet);
        return rows;
    };
    order(leader(), "战斗");
    EXPECT_THAT(red(), ElementsAre(false, false, true));
    EXPECT_EQ(textOf("wp.b2.n"), "╬雷神炮(MAP)");
    // Row b2 is unmet and b4 lies past the three weapons, so neither click, nor one outside, may
    // close the window.
    tap("wp.b2");
    tap("wp.b4");
    clickAway();
    ASSERT_TRUE(shown("Window"));

    tap("Window.back");
    command("移动");
    game.cell({7, 12});
    untilShown("Menu");
    EXPECT_EQ(menuRows(), (Lines{"战斗", "待命"}));
    command("战斗");
    EXPECT_THAT(red(), ElementsAre(false, true, true));
    tap("wp.b0");
    EXPECT_EQ(Main::zt, BattleTargeting);
    EXPECT_EQ(leader().now_w, 0);
}

TEST_F(CommandTest, AnEnemysWindowCanOnlyBeRead) {
    toBattle(1);
    order(foe(), "能力");
    tap("Window.info");
    EXPECT_THAT(textOf("info.jsjj"), testing::StartsWith("角色简介："));
    tap("Window.b_change");
    tap("wp.b0");
    EXPECT_FALSE(shown("wp.b0.mc"));
    tap("Window.back");
    EXPECT_TRUE(playersMove());
    EXPECT_FALSE(shown("Menu"));
}

TEST_F(CommandTest, SkillsAreCastOnOneselfOrOnAPickedUnit) {
    toBattle(1);
    Rw& caster = leader();
    caster.js = {{SkillSureDodge}, {SkillBreak}, {SkillRally}, {SkillHaste, 99}};
    caster.jsp = 60;

    order(caster, "策略");
    EXPECT_EQ(colorOf("JS_List.js2"), colors::kUnmet);
    // Neither the unmet skill nor the one marked 99 may take points, so 60 remain. The dodge then
    // costs 15, and tapping it again while it runs must leave 45, not 30.
    tap("JS_List.js2");
    tap("JS_List.js3");
    EXPECT_EQ(caster.jsp, 60);
    tap("JS_List.js0");
    EXPECT_TRUE(caster.f_now_js(SkillSureDodge));
    until(playersMove);

    order(caster, "策略");
    EXPECT_EQ(colorOf("JS_List.js0"), colors::kActive);
    tap("JS_List.js0");
    EXPECT_EQ(caster.jsp, 45) << "it is running already";

    // This skill wants an enemy: the list hides and the caster is dimmed. Clicking the caster must
    // undo both, so that the skill can be picked afresh.
    tap("JS_List.js1");
    EXPECT_FALSE(shown("JS_List"));
    EXPECT_LT(caster.alpha, foe().alpha);
    game.cell(caster.cell());
    EXPECT_TRUE(shown("JS_List")) << "the wrong camp leads back to the list";
    EXPECT_EQ(caster.alpha, 1);

    tap("JS_List.js1");
    game.cell(foe().cell());
    EXPECT_TRUE(foe().f_now_js(SkillBreak));
    EXPECT_EQ(JS_List::zt, JS_List::Listing);
    EXPECT_EQ(Main::map->alpha, 1);
    until(playersMove);

    order(caster, "策略");
    clickAway();
    EXPECT_FALSE(shown("JS_List"));
    EXPECT_THAT(menuRows(), testing::Contains("移动"));
}

class TutorialTest : public WindowsTest, public testing::WithParamInterface<int> {
protected:
    /// Clicks where the arrow stands, or `beyond` its tip.
    void follow(TutorialStep step, std::string_view target, Point beyond = {}) {
        game.frames(2);
        ASSERT_EQ(Arrow::zt, step);
        ASSERT_TRUE(shown("Arrow"));
        // The pointer goes to the arrow first, so the target's hit test proves that the arrow
        // itself leads there. Steps on the map pass no target, having no clip to test.
        game.move(Main::arrowMC->toView().origin + beyond);
        if (!target.empty()) {
            EXPECT_TRUE(Driver::find(target)->pointerInBox()) << target;
        }
        game.click(platform::pointer());
    }
};

TEST_P(TutorialTest, TheArrowPointsAtEachThingToClick) {
    // Rows count from 0. With job 4 the menu starts with 医治 and 移动, which puts 战斗 at b2; without
    // 医治 it is at b1.
    const int rowsDown = GetParam() == 4 ? 2 : 1;
    toBattle(1, GetParam());
    follow(TutorialLeader, "", {0, 24});
    follow(TutorialFightRow, cat("Menu.b", rowsDown));
    follow(TutorialWeapon, cat("Window.wp.b", rowsDown));
    follow(TutorialTarget, "", {0, -10});
    follow(TutorialAttackOk, "DzWindow.b_ok");
    EXPECT_FALSE(shown("Arrow"));
    proceedUntil(playersMove);
    // Finishing every player unit by hand brings on the end of the turn without playing out their
    // moves.
    for (const auto& unit : Main::p_arr) Main::finishAction(*unit);
    follow(TutorialEndTurn, "b_menu.fin", {0, -30});
    follow(TutorialEndTurnOk, "Tips.tt");
    EXPECT_FALSE(Main::arrowMC);
    EXPECT_EQ(Main::turn, SideEnemy);
}

INSTANTIATE_TEST_SUITE_P(Jobs, TutorialTest, testing::Values(0, 4));

}  // namespace
