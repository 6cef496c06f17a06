// The side-stage menu and what lies behind it, played by mouse.

#include "StageTest.h"
#include "game/maps/S_map.h"
#include "game/table/Produce.h"

namespace {

using namespace cast;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SideStage : public StageTest {
protected:
    // The number of stages won has to be enough for the slot to be open in the menu, and it must
    // be set before the menu is used.
    void start(int slot, int stagesWon) {
        toCamp(stagesWon);
        enterSideStage(slot);
    }

    // Asked for anew at each use, so that no reference is held across a battle or a reload. The
    // party must not be empty.
    static Rw& leader() { return *Main::p_arr.front(); }

    /// Storage rows and materials.
    static int belongings() {
        // Both kinds of gain go into one number, so a box counts whatever it holds. Swapping one
        // thing for another would not show.
        int count = static_cast<int>(Rw::t_zb.size());
        for (const MaterialRow& material : Produce::cl) count += material.clCount;
        return count;
    }

    static bool isGuarded(PagedCell at) {
        return std::any_of(Main::mc_arr.begin(), Main::mc_arr.end(), [at](const auto& guard) {
            // The page is compared along with the cell, because the list holds guards of all
            // floors and their coordinates can coincide.
            return PagedCell{guard->cell(), guard->page} == at;
        });
    }

    void walkTo(Cell cell) {
        game.cell(cell);
        // A walk can end in two ways: the player may move again, or a menu opens, as it does at a
        // guard or an exit. Waiting for the first alone would not end at a guard.
        proceedUntil([] { return playersMove() || shown("Menu"); });
    }

    /// Walks into a guard, and places the party in the arena.
    void fight(Cell guard) {
        // This stops with the party placed and the battle still to be fought, so that a test can
        // look at the arena or change a unit before it calls winSmallBattle.
        walkTo(guard);
        command("战斗");
        placePartyInRow(8);
    }

    /// Dungeon 2, by the stairs into the closet of the first floor, where a devil guards a box.
    void toCloset() {
        start(2, 4);
        fight({11, 7});
        winSmallBattle();
        walkTo({9, 5});
        // A failed ASSERT leaves only this helper and the calling test runs on, so later failures
        // may follow from this one.
        ASSERT_EQ(Plot::nowPage, 1);
        walkTo({8, 10});
        ASSERT_EQ(Plot::nowPage, 0);
    }

    void winSmallBattle() {
        defeatAll(SideEnemy);
        // The floor has to be loaded again after the battle. Waiting for the loader and for the
        // player's move as well as the flag keeps the next click from coming too early.
        proceedUntil([] { return Game::mota && !Game::sl->loaded && playersMove(); });
    }
};

TEST_F(SideStage, MenuOpensSlotsWithTheStory) {
    toCamp(1);
    for (const auto& [stagesWon, expected] : std::map<int, std::vector<int>>{
             {3, {1, 11}}, {4, {1, 2, 11}}, {9, {1, 2, 3, 11}}, {10, {1, 2, 3, 4, 11}}}) {
        // The story stage is changed in place, and the menu is opened again for each value so that
        // it shows the new state.
        Game::nowStage = stagesWon;
        tap("fb");
        std::vector<int> opened;
        for (int slot = 1; slot <= 15; ++slot) {
            tap(cat("FB.m", slot));
            const bool opens = shown("FB.tips.ok");
            EXPECT_NE(shown(cat("FB.m", slot, ".lock")), opens);
            // A locked slot opened no panel. Tapping back for it would close the whole menu and
            // spoil the rest of the loop.
            if (!opens) continue;
            opened.push_back(slot);
            tap("FB.back");  // Closes only the panel.
        }
        EXPECT_EQ(opened, expected);
        tap("FB.back");
        EXPECT_FALSE(shown("FB"));
    }
}

TEST_F(SideStage, WaveChallengeIsRefusedWithoutATicket) {
    toCamp(1);
    Plot::em_rcq = 0;
    tap("fb");
    tap("FB.m11");
    EXPECT_EQ(textOf("FB.tips.gklv"), "关卡等级 Lv1");
    EXPECT_EQ(textOf("FB.tips.rcq"), "入场券 0/1");
    EXPECT_EQ(colorOf("FB.tips.rcq"), 0xFF0000u);
    EXPECT_EQ(colorOf("FB.tips.ok"), 0x666666u);
    // The greyed button is tapped all the same: no stage may start and the panel has to stay open.
    tap("FB.tips.ok");
    EXPECT_FALSE(Game::fb);
    EXPECT_TRUE(shown("FB.tips.ok"));
}

TEST_F(SideStage, Dungeon2IsExploredAndLeftWithItsGains) {
    toCloset();
    fight({9, 10});
    EXPECT_THAT(Main::p_arr, SizeIs(4));
    EXPECT_THAT(Main::mc_arr, SizeIs(8));
    // The level is raised by hand during the battle to show that changes made in the arena come
    // back to the floor with the leader.
    const int level = ++leader().level;
    winSmallBattle();
    EXPECT_EQ(leader().cell(), (Cell{8, 10}));
    EXPECT_EQ(leader().level, level);
    EXPECT_THAT(Main::mc_arr, SizeIs(11));
    EXPECT_FALSE(isGuarded({{9, 10}, 0}));

    const int before = belongings();
    walkTo({10, 10});
    EXPECT_EQ(belongings(), before + 1);
    walkTo({8, 10});
    // The reload happens on another floor than the box, so it must restore the page, the key and
    // the emptied box together. Nine boxes are left of ten.
    reload();
    EXPECT_EQ(Plot::nowPage, 1);
    EXPECT_EQ(Main::plot().key, 1);
    EXPECT_THAT(Main::plot().box, SizeIs(9));

    walkTo({9, 5});
    // One key is in hand and the closet asks for three, so the walk ends in a message.
    walkTo({2, 4});
    EXPECT_THAT(Driver::talk(), HasSubstr("需要 3 把钥匙"));
    walkTo({0, 12});
    command("撤离");
    backToCamp();
    EXPECT_FALSE(Game::fb || Game::mota);
    EXPECT_EQ(Game::nowStage, 4);
    EXPECT_EQ(belongings(), before + 1);
}

TEST_F(SideStage, SmallBattleReturnsToItsFloorAndLosingOneUndoesTheVisit) {
    start(2, 4);
    const int before = belongings();
    fight({8, 19});
    winSmallBattle();
    walkTo({9, 15});
    fight({12, 20});
    winSmallBattle();
    EXPECT_EQ(Plot::nowPage, 1);
    EXPECT_EQ(distance(leader().cell(), {12, 20}), 1);
    walkTo({12, 22});
    EXPECT_GT(belongings(), before);

    walkTo({9, 15});
    fight({11, 7});
    // One fallen member is enough to lose, even though all enemies fall as well.
    Main::p_arr.back()->f_die();
    defeatAll(SideEnemy);
    EXPECT_THAT(playOn(), Contains(HasSubstr("战斗失败")));
    backToCamp();
    EXPECT_FALSE(Game::fb || Game::mota || Game::xzc);
    EXPECT_EQ(Game::nowStage, 4);
    // Even the box taken after a won battle is given back. Leaving by the exit, as in the test
    // above, keeps the gains.
    EXPECT_EQ(belongings(), before);
}

TEST_F(SideStage, AnOpenedChestStaysOpenOnItsOwnPage) {
    // A chest drawn open is a visible child of the ground picture, so hidden ones are skipped and
    // the corners tell which cell each belongs to.
    const auto openChests = [] {
        std::vector<Point> corners;
        for (const auto& chest : groundPicture().children()) {
            if (chest->visible) corners.push_back(chest->position());
        }
        return corners;
    };
    const auto onlyTheClosets = ElementsAre(Main::corner({10, 10}));
    toCloset();
    fight({9, 10});
    winSmallBattle();
    EXPECT_THAT(openChests(), IsEmpty());
    walkTo({10, 10});
    EXPECT_THAT(openChests(), onlyTheClosets);
    reload();
    EXPECT_THAT(openChests(), onlyTheClosets);

    // The chest must vanish on the other floor and in the arena, and come back each time its own
    // page does, without being opened again.
    walkTo({8, 10});
    EXPECT_THAT(openChests(), IsEmpty());
    walkTo({9, 5});
    EXPECT_THAT(openChests(), onlyTheClosets);
    fight({8, 19});
    EXPECT_THAT(openChests(), IsEmpty());
    winSmallBattle();
    EXPECT_THAT(openChests(), onlyTheClosets);
}

TEST_F(SideStage, Dungeon1CanBeEmptied) {
    start(1, 1);
    const auto forceWayTo = [this](Cell goal) {
        // Each round walks towards the goal, and if a guard next to the leader stopped the walk,
        // beats that guard and tries again. The limit of 12 turns a way that stays blocked into a
        // failure instead of an endless loop.
        for (int tries = 0; leader().cell() != goal; ++tries) {
            ASSERT_LT(tries, 12) << testing::PrintToString(goal);
            walkTo(goal);
            // The loop runs over a copy because fight replaces the enemies on the field. After one
            // battle the copy is out of date, hence the break and a new walk.
            for (const auto& guard : Units(Main::mc_arr)) {
                if (leader().cell() == goal || distance(guard->cell(), leader().cell()) > 1)
                    continue;
                fight(guard->cell());
                winSmallBattle();
                break;
            }
        }
    };
    // By way of 6,4: the shortest walks to and from the first key would stop at a lock.
    for (const Cell goal : {Cell{6, 4}, {16, 4}, {6, 4}, {16, 14}, {19, 20}, {19, 4}})
        forceWayTo(goal);
    EXPECT_EQ(Main::plot().key, 3);
    EXPECT_THAT(Main::plot().box, IsEmpty());
    forceWayTo({24, 9});
    command("撤离");
    backToCamp();
    // The last box visited gives one of two prizes by a roll, so either is accepted.
    EXPECT_THAT(Rw::t_zb.back().zbId, testing::AnyOf(EmblemOfAuthority, PenanceBand));
}

TEST_F(SideStage, Dungeon4DoorsJoinTheFacesOfTheCube) {
    start(4, 10);
    fight({5, 1});
    winSmallBattle();
    walkTo({0, 2});
    EXPECT_EQ(Plot::nowPage, 5);
    EXPECT_EQ(leader().cell(), (Cell{20, 2}));
    // Guards stand on the same cell of pages 0 and 5. Beating the first must remove only that one.
    EXPECT_FALSE(isGuarded({{5, 1}, 0}));
    EXPECT_TRUE(isGuarded({{5, 1}, 5}));
    reload();
    EXPECT_EQ(Main::plot().mapName(), "FB_Map4_5");
}

TEST_F(SideStage, EachCasterOfASmallBattleKeepsItsOwnField) {
    start(2, 4);
    fight({11, 7});
    std::set<int> marks;
    for (const auto& member : Main::p_arr) marks.insert(member->zu_index);
    EXPECT_THAT(marks, SizeIs(4));

    const WeaponRow field{.wpName = "法阵",
                          .wpRange = {1, 2},
                          .wpPp = 10,
                          .wpMap = WeaponShape{WeaponShape::WholeRange},
                          .wpKind = WeaponKind::Field,
                          .wpAnim = 0};
    for (const int caster : {0, 1}) {
        Rw& unit = *Main::p_arr[caster];
        unit.wp = {field};
        game.cell(unit.cell());
        command("战斗");
        tap("Window.wp.b0");
        // A cell is row and then column, so this aims one cell above the caster, at distance 1 and
        // within the field's range of 1 to 2.
        game.cell({unit.py - 1, unit.px});
        // Without this check, a cast that never took place would look like a field that was lost.
        ASSERT_TRUE(unit.haveAction);
    }
    EXPECT_THAT(Main::s_dm, SizeIs(2)) << "the second cast leaves the first standing";
}

TEST_F(SideStage, ForestBandsWakeOnceAndThePartyWithdraws) {
    start(3, 7);
    EXPECT_THAT(playOn(), IsEmpty());
    EXPECT_THAT(Main::mc_arr, SizeIs(3));
    // The first region adds ten enemies to the three, and the later cell adds sixteen at once,
    // making 29. A band that woke again after the reload would push the count higher.
    moveUnit(leader(), {29, 10});
    playOn();
    EXPECT_THAT(Main::mc_arr, SizeIs(13));
    reload();
    moveUnit(leader(), {36, 24});  // In both of the other regions.
    playOn();
    EXPECT_THAT(Main::mc_arr, SizeIs(29));

    defeatAll(SideEnemy);
    EXPECT_THAT(playOn(), IsEmpty());
    game.cell(Main::p_arr.back()->cell());
    command("撤离");
    game.frames();
    tap("Tips.tt");
    backToCamp();
    EXPECT_FALSE(Game::fb);

    enterSideStage(3);
    defeatAll(SidePlayer);
    EXPECT_THAT(playOn(), Contains(HasSubstr("战斗失败")));
}

TEST_F(SideStage, TheForestsPictureLiesCellForCellOnItsGridOnTheMapAndTheMinimap) {
    start(3, 7);
    const Rect grid{0, 0, 50.0 * Main::wh, 50.0 * Main::wh};
    EXPECT_EQ(Main::w * Main::wh, grid.width);
    EXPECT_EQ(Main::h * Main::wh, grid.height);
    const Node& ground = groundPicture();
    EXPECT_EQ(Main::map->position(), Point{});
    // The bounds are carried through the node's own transform, so a wrong offset and a wrong scale
    // both show up.
    EXPECT_EQ(ground.toParent()(ground.bounds()), grid);
    const Node& shrunk = Main::s_map->child("obj");
    const Node& picture = *shrunk.children().front();
    EXPECT_EQ(picture.toParent()(picture.bounds()), grid);
    EXPECT_EQ(shrunk.window, grid);
}

TEST_F(SideStage, APackSpreadsFromTheWavesAltarToTheNearestFreeCells) {
    toCamp(1);
    {
        // The fixed draw lasts only for this block, so it decides the order of the waves on entry
        // and nothing after it.
        const Draws packFirst({0.9});  // Of three nightmares, the pack of imps comes first.
        enterSideStage(11);
    }
    std::vector<Cell> cells;
    for (const auto& imp : Main::mc_arr) cells.push_back(imp->cell());
    // The vectors are compared in order, so this checks which cell each imp gets in turn and not
    // only the set of cells.
    EXPECT_EQ(cells, (std::vector<Cell>{{4, 8}, {5, 8}, {4, 6}, {5, 7}}));
}

TEST_F(SideStage, WaveChallengeTakesATicketOnlyForAWinAndGrows) {
    const auto clearWave = [this] {
        defeatAll(SideEnemy);
        return playOn();
    };
    start(11, 2);
    // Two tickets are at hand. The defeat leaves both and the level alone, while each of the two
    // wins below takes one: 2, 1, 0.
    EXPECT_EQ(Plot::em_rcq, 2) << "entering spends no ticket";
    defeatAll(SidePlayer);
    backToCamp();
    EXPECT_EQ(Plot::em_rcq, 2);
    EXPECT_EQ(Plot::em_lv, 1);

    enterSideStage(11);
    // Level 1 has three waves: the second is announced with one left, then the last, then the win.
    // At level 2 there are four, so the second is announced with two left.
    EXPECT_THAT(clearWave(), ElementsAre(HasSubstr("第 2 轮梦魇，还剩 1 轮梦魇。")));
    EXPECT_THAT(clearWave(), ElementsAre(HasSubstr("最后一轮梦魇。")));
    EXPECT_THAT(clearWave(), ElementsAre(HasSubstr("战斗胜利")));
    backToCamp();
    EXPECT_EQ(Plot::em_rcq, 1);
    EXPECT_EQ(Plot::em_lv, 2);

    enterSideStage(11);
    EXPECT_THAT(clearWave(), ElementsAre(HasSubstr("第 2 轮梦魇，还剩 2 轮梦魇。")));
    // Reloading between waves must keep the wave number, so the next message speaks of the third
    // and not of the second again.
    reload();
    EXPECT_THAT(clearWave(), ElementsAre(HasSubstr("第 3 轮梦魇，还剩 1 轮梦魇。")));
    EXPECT_THAT(clearWave(), ElementsAre(HasSubstr("最后一轮梦魇。")));
    reload();
    EXPECT_THAT(clearWave(), ElementsAre(HasSubstr("战斗胜利")));
    backToCamp();
    EXPECT_EQ(Plot::em_rcq, 0);
}

}  // namespace
