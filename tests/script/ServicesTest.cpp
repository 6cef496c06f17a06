/*
 * Checks the services a stage offers to its script: placing units, training them, adding and
 * removing them, and opening boxes. Each test starts from battle 1 with an empty story in place of
 * the stage's own. Units are then put on the field through place or by a script, and the lists of
 * each side are compared.
 */
#include "game/table/Produce.h"
#include "game/table/ZLP.h"
#include "script/ScriptTest.h"

namespace {

using testing::ElementsAre;

constexpr int kBat = 28;

class StageServices : public ScriptTest {
protected:
    // The empty stage comes after the battle has started, because stage takes over the index of
    // the plot being fought.
    StageServices() {
        toBattle(1);
        stage();
    }

    /// Only these cells stay open.
    static void wallAllBut(std::initializer_list<std::pair<Cell, TerrainCode>> open) {
        for (int row = 0; row < Main::h; ++row) {
            for (int col = 0; col < Main::w; ++col) {
                Main::mapArr[{row, col}].dx = TerrainRow::of(TerrainCode::Barrier);
            }
        }
        for (const auto& [cell, code] : open) Main::mapArr[cell].dx = TerrainRow::of(code);
    }
};

TEST_F(StageServices, ABlockedUnitGoesLeftRightUpDownOrIsNotPlaced) {
    using enum TerrainCode;
    // The wanted cell is an obstacle, with one open cell on each side of it and one far off. They
    // are listed in another order than the one expected, so the order must come from the search.
    wallAllBut({{{3, 2}, Plain},
                {{1, 2}, Plain},
                {{2, 3}, Plain},
                {{2, 1}, Plain},
                {{20, 20}, Plain},
                {{2, 2}, Obstacle}});
    const ManRow walker{.manUnit = 33, .cell = {2, 2}};
    // Each walker wants row 2, column 2 and takes the next cell still free; the last one has to go
    // as far as row 20.
    for (const Cell cell : {Cell{2, 1}, {2, 3}, {1, 2}, {3, 2}, {20, 20}}) {
        EXPECT_EQ(place(walker).cell(), cell);
    }
    const size_t placed = Main::mc_arr.size();
    // No cell is left, so nobody is added. What place returns here is the walker placed before,
    // which is why only the count is checked.
    place(walker);
    EXPECT_EQ(Main::mc_arr.size(), placed);

    // It lands only after it has found its cell.
    const Rw& bat = place({.manUnit = kBat, .manStats = {.landed = true}, .cell = {2, 2}});
    // The obstacle that turned all walkers away holds a flying unit, so the bat gets the very cell
    // it asked for.
    EXPECT_EQ(bat.cell(), (Cell{2, 2}));
    EXPECT_FALSE(bat.fly);
}

TEST_F(StageServices, OnlyNewUnitsAreTrained) {
    const Ref<Rw> member = Rw::create(5);
    Rw::t_rw.push_back(member);
    const int fullHp = member->hp;
    const int power = *member->wp.back().wpPower;
    ManRow row{SidePlayer, 5, {.level = 9, .dq = 130, .weaponLevel = 2}, {9, 12}};
    // A share in percent: the member starts with half of the full health.
    row.manHp = 50;
    EXPECT_EQ(&place(row), member.get());
    // The row's level 9 and weapon level 2 are passed over for a unit the player already has,
    // while its health and dq are applied.
    EXPECT_EQ(member->level, 1);
    EXPECT_EQ(member->hp, fullHp / 2);
    EXPECT_EQ(member->dq, 130);
    EXPECT_EQ(member->wp.back().wpPower, power);

    row.manSide = SideEnemy;
    // The same character on the enemy side is a new unit, and this one does get level 9 and two
    // steps of weapon power.
    const Rw& twin = place(row);
    EXPECT_NE(&twin, member.get());
    EXPECT_EQ(twin.level, 9);
    // The number of the list in plot.man that place uses.
    EXPECT_EQ(twin.group, 8);
    EXPECT_EQ(twin.wp.back().wpPower, power + 2 * Rw::wpp);
    // With no side given, the enemy is found although the member is on the field too.
    EXPECT_EQ(Plot::search_Rw(5), &twin);
}

TEST_F(StageServices, UnitsComeAndGoOneATick) {
    const auto waiting = [] { return PlotMC::zt == ScriptWaitClick; };
    TestPlot& plot =
        stage("[event 7]\naddMan 0 2 1\nsubMan pp_arr 1 4 die\nsubMan mmc_arr\nsubMan pp_arr");
    // Group 2, which the script also names, is left empty and must not keep group 1 from coming.
    plot.man[0] = {{SideAlly, 1, {}, {9, 12}}, {SideAlly, 2, {}, {9, 12}}};
    plot.man[1] = {{SideAlly, 3, {}, {9, 12}}};
    plot.due = 7;
    game.frames();
    EXPECT_EQ(framesUntil(waiting), 30);
    EXPECT_THAT(Plot::charactersOf(Main::pp_arr), ElementsAre(1, 2, 3));

    clickTalk();
    EXPECT_EQ(framesUntil(waiting), 44);
    // Character 4 is not on this side, so only 1 is removed.
    EXPECT_THAT(Plot::charactersOf(Main::die_arr), ElementsAre(1));
    EXPECT_FALSE(Main::die_arr[0]->onDisplay());
    EXPECT_EQ(Main::occupant({9, 12}), SideNone);

    clickTalk();
    EXPECT_TRUE(waiting()) << "an empty side";
    clickTalk();
    untilWaiting();
    EXPECT_TRUE(Main::pp_arr.empty());
    // The last removal has no die, so those units leave without joining the fallen.
    EXPECT_EQ(Main::die_arr.size(), 1);
}

TEST_F(StageServices, BoxesOpenOneACallAndOnlyOnTheirPage) {
    Plot& plot = Main::plot();
    Main::player = Main::p_arr[0];
    const Cell here = Main::player->cell();
    // All three lie on one cell. The first belongs to page 1 and stays shut, the second is empty
    // and opens without a window, and the third holds one of everything.
    plot.box = {{.boxCell = here, .page = 1, .boxMoney = 7},
                {.boxCell = here},
                {here, std::nullopt, 500, std::vector{8, 8}, std::vector{3}, std::vector{0, 0}}};
    const int money = Game::money;
    plot.getBox();
    EXPECT_EQ(plot.box.size(), 2);
    EXPECT_FALSE(shown("GetInfo"));

    plot.getBox();
    plot.getBox();
    EXPECT_EQ(plot.box.size(), 1);
    EXPECT_EQ(Game::money, money + 500);
    // Each entry in the box's last list is one key, so two zeros make two keys.
    EXPECT_EQ(plot.key, 2);
    EXPECT_EQ(Produce::cl[3].clCount, 1);
    ASSERT_EQ(Rw::t_zb.size(), 2);
    EXPECT_EQ(Rw::t_zb[0].fjxx, Rw::t_zb[1].fjxx);
    EXPECT_EQ(ZLP::zb.size(), 2);
    EXPECT_TRUE(shown("GetInfo") && shown("ZLP"));
}

}  // namespace
