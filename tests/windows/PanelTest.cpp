/*
 * Checks the panels that describe units, items, terrain, options and objectives. Some tests fill a
 * bare clip through ShowInfo and read its fields; the others open the real windows by clicks.
 * Several reuse one panel or switch for different data, to show that nothing is left over from the
 * use before.
 */
#include "game/Sounds.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/table/ShowInfo.h"
#include "windows/WindowsTest.h"

namespace {

using PanelTest = WindowsTest;

TEST_F(PanelTest, TheStatusSplitsOffEquipmentAndForgetsTheUnitShownBefore) {
    toBattle(1);
    Rw& unit = leader();
    const int ownHit = unit.mz;
    // The copy is the last row of t_zb, hence the index size − 1 below. Its extras are emptied so
    // that the −20 alone separates the new value from ownHit, and setValue brings the equipment
    // into the unit's values.
    Equipment::takeCopy(1).fjxx = {};  // The great shield: −20 to hit.
    unit.zb[PartMiddle] = static_cast<int>(Rw::t_zb.size()) - 1;
    unit.setValue();
    unit.js = {{SkillFocus}, {SkillLuck, 9}};
    unit.jsp = 10;

    const auto panel = make<Clip>("StatusPanel");
    ShowInfo::showInfo(*panel, unit);
    EXPECT_EQ(panel->field("mz").text, cat("命中 ", ownHit, " - 20"));
    EXPECT_EQ(panel->field("zb1").color, ShowInfo::rankColor(Rank::D));
    EXPECT_EQ(panel->field("js0").color, colors::kUnmet);
    EXPECT_EQ(panel->field("js1").text, "???");

    // The same clip is filled again, so text and colour from the leader must give way even where
    // the foe has nothing to show.
    ShowInfo::showInfo(*panel, foe());
    EXPECT_EQ(panel->field("zb1").text, "无");
    EXPECT_EQ(panel->field("zb1").color, colors::kText);
    EXPECT_EQ(panel->field("js0").text, "");
}

TEST_F(PanelTest, AnItemNamesItsWearerAndExtrasOnlyWhenAsked) {
    toBattle(1);
    Equipment::takeCopy(10);
    EquipmentRow& helmet = Equipment::takeCopy(10);
    // The zeros in the middle must leave no entry: only the 3 and the 2 appear in the text.
    helmet.fjxx = {3, 0, 0, 2};
    helmet.jbEquipped = true;
    leader().zb[PartUpper] = static_cast<int>(Rw::t_zb.size()) - 1;

    const auto panel = make<Clip>("ItemPanel");
    ShowInfo::showZbInfo(*panel, helmet, true);
    EXPECT_EQ(panel->field("id").text, cat("钢盔 (", leader().id, "已装备)"));
    EXPECT_EQ(panel->field("jbxx").text, "基本属性\n物防+500 HP+500 禁止空飞 ");
    EXPECT_EQ(panel->field("fjxx").text, "附加属性\n力量+3 体力+2 ");
    ShowInfo::showZbInfo(*panel, helmet, false);
    EXPECT_EQ(panel->field("id").text, "钢盔");
    EXPECT_EQ(panel->field("fjxx").text, "");
}

TEST_F(PanelTest, HoldingTheButtonDescribesTheGround) {
    toBattle(1);
    const Cell cell{6, 10};
    const Point at = inView(cell);
    const std::pair<TerrainCode, Lines> cases[] = {
        {TerrainCode::Tree, {"树", "命中  -10", "闪避  +20", "防御  +20%", "移动  -1"}},
        {TerrainCode::Ice, {"冰面", "命中  -20", "闪避  -20", "防御  -10%", "移动  +1"}},
        {TerrainCode::Plain, {"平地", "命中  +0", "闪避  +0", "防御  +0%", "移动  +0"}},
    };
    for (const auto& [terrain, expected] : cases) {
        setTerrain(cell, terrain);
        game.press(at);
        Lines lines;
        for (const char* name : {"n", "t0", "t1", "t2", "t3"}) {
            lines.push_back(textOf(cat("DxWindow.", name)));
        }
        EXPECT_EQ(lines, expected);
        EXPECT_GT(Driver::find("DxWindow")->x, at.x);
        game.release(at);
        EXPECT_FALSE(shown("DxWindow"));
    }

    Rw::t_dm[0].dmDefence = 20;
    // A field of radius 1 centred on the pressed cell, with two rounds to go. Its 20 defence must
    // show up in the lines added below the terrain.
    Main::s_dm = {{.fieldRounds = 2, .fieldRadius = 1, .fieldRow = cell.row, .fieldCol = cell.col}};
    Main::dm_init();
    game.press(at);
    EXPECT_EQ(textOf("dm0"), "弹幕效果 (剩余 2 回合)");
    EXPECT_EQ(textOf("dm6"), "防御+20%");
    EXPECT_EQ(colorOf("dm6"), colors::kGain);
}

TEST_F(PanelTest, EachOptionSwitchesOffAndOnAgain) {
    toBattle(1);
    tap("b_menu.option");
    const std::pair<const char*, bool (*)()> switches[] = {
        {"Option.bgs", [] { return Sounds::getBgsVol() > 0; }},
        {"Option.bgm", [] { return Sounds::getBgmVol() > 0; }},
        {"Option.wg", [] { return Main::wg->alpha > 0; }},
        {"Option.minMap", [] { return Main::s_map->frame() == 1; }},
        {"Option.b_test", [] { return Main::test; }},
    };
    // State and label are compared as a pair, so a switch whose label goes out of step with its
    // effect fails, as does one that a second tap does not restore.
    for (const auto& [button, isOn] : switches) {
        const std::pair before{isOn(), textOf(button)};
        tap(button);
        EXPECT_NE(isOn(), before.first) << button;
        EXPECT_NE(textOf(button), before.second);
        tap(button);
        EXPECT_EQ(std::pair(isOn(), textOf(button)), before);
    }

    Game::xzc = true;
    tap("Option.b_save");
    Game::xzc = false;
    EXPECT_FALSE(shown("SL_MC"));

    tap("Option.end");
    // A click outside must leave the question open, since its back button is tapped next. Going
    // back returns to the battle, and only tt ends it.
    clickAway();
    tap("Tips.back");
    EXPECT_TRUE(playersMove());
    tap("b_menu.option");
    tap("Option.end");
    tap("Tips.tt");
    EXPECT_TRUE(shown("GameOver"));
}

TEST_F(PanelTest, ClosingTheObjectiveDoesNotClickTheUnitBeneath) {
    toBattle(1);
    Plot::t_aim = {{"甲", "乙"}, {}};
    tap("b_menu.aim");
    EXPECT_EQ(textOf("t_win"), "1.甲\n2.乙\n");
    EXPECT_EQ(textOf("t_lose"), "");
    clickAway();
    // Shifts the map until the leader stands exactly under the back button. Otherwise a click that
    // went through the window would hit empty ground and the missing menu would prove nothing.
    Main::MC->moveTo(Driver::centreOf(*Driver::find("AimMC.back")) - Main::centre(leader().cell()));
    tap("AimMC.back");
    EXPECT_TRUE(playersMove());
    EXPECT_FALSE(shown("Menu"));
}

}  // namespace
