/*
 * Plays battles through the pointer and the menus and checks what the player would see: walking,
 * aiming, fields, turns, scrolling, the minimap and exploring. Most tests lay out a small sketch,
 * act through clicks or drags, run frames until a state is reached, and then read the state of
 * `Main`. That state is static and shared, so the order of the steps matters: a click means
 * something different in each state of the battle. In the sketches 1 is the player, 2 an enemy, 3
 * an ally and 4 a further hostile side.
 */
#include "Arena.h"
#include "game/Gd.h"
#include "game/maps/BigMap.h"
#include "game/maps/S_map.h"
#include "game/rws/Attack_MC.h"

namespace {

using testing::ElementsAre;

class Battle : public Arena {
protected:
    using Arena::Arena;

    // Leaves the unit with one weapon, so that the window's first button is surely that one, and
    // stops where a target is to be chosen.
    void aimWith(Rw& unit, WeaponRow row) {
        unit.wp = {std::move(row)};
        game.cell(unit.cell());
        command("战斗");
        tap("Window.wp.b0");
    }

    // The small first move starts the drag and the scroll counts from there: for -100 the pointer
    // goes to -1 and then to -101, which scrolls by exactly -100.
    void dragBy(Point from, Point by) {
        game.move(from);
        game.press(from);
        game.move(from + Point{by.x / 100, by.y / 100});
        game.frames();
        game.move(from + by * 1.01);
        game.frames();
        game.release(from + by * 1.01);
        game.frames();
    }

    // The type travels in `wpAnim`, and is the number that later stands in `Main::mu` for the
    // field's cells.
    static WeaponRow fieldRow(int type, WeaponShape shape) {
        return {.wpName = "法阵",
                .wpRange = {1, 2},
                .wpPp = 10,
                .wpMap = shape,
                .wpKind = WeaponKind::Field,
                .wpAnim = type};
    }
};

TEST_F(Battle, AWalkTakesTwoTicksACellAndCanBeUndone) {
    lay({"13~.", "...2"});
    Rw& hero = *Main::p_arr[0];
    hero.speed = 4;
    game.cell({0, 0});
    command("移动");
    // An ally's cell, one out of reach and an enemy's: none ends the choice of a target.
    for (const Cell refused : {Cell{0, 1}, {0, 3}, {1, 3}}) game.cell(refused);
    ASSERT_EQ(Main::zt, BattleMoveRange);

    game.takeSounds();
    game.cell({0, 2});
    game.frames(2);
    // Two ticks for a cell of 32 pixels make 16 a tick, so 48 is three ticks: one passed with the
    // click. The way leads straight through the ally, on whose cell the walk couldn't end.
    EXPECT_EQ(hero.x, 48);
    game.frames(1);
    EXPECT_EQ(hero.cell(), (Cell{0, 2}));
    EXPECT_THAT(game.takeSounds(), ElementsAre("水中"));
    // In water the picture sits 8 pixels lower; taking the walk back must lift it again.
    EXPECT_EQ(hero.MC->y, 8);
    EXPECT_EQ(textOf("Menu.b0"), "战斗");
    EXPECT_EQ(Main::occupant({0, 0}), SideNone);
    // Passing through must not wipe the ally's mark from the cell.
    EXPECT_EQ(Main::occupant({0, 1}), SideAlly);

    game.click({100, 400});
    EXPECT_EQ(hero.position(), Point());
    EXPECT_EQ(hero.MC->y, 0);
    EXPECT_EQ(Main::unitAt({0, 0}), &hero);
    EXPECT_EQ(Main::occupant({0, 2}), SideNone);
    EXPECT_EQ(textOf("Menu.b0"), "移动");
}

TEST_F(Battle, LookingAtAnEnemyShowsItsThreatAndLeavesItsBoxShut) {
    lay({"1.....2"});
    Main::plot().box = {{.boxCell = {0, 6}, .boxMoney = 500}};
    game.cell({0, 6});
    // From column 6, three move points reach column 3, and the sword strikes one cell further, at
    // column 2.
    EXPECT_EQ(Main::md[(Cell{0, 3})], RangeMark::Reachable);
    EXPECT_EQ(Main::md[(Cell{0, 2})], RangeMark::Target);
    game.click({100, 400});
    EXPECT_TRUE(playersMove());
    EXPECT_TRUE(Main::qu->blank());
    EXPECT_EQ(Main::plot().box.size(), 1u);
}

TEST_F(Battle, ABandFollowsThePointerAndHitsFriendsToo) {
    lay({"2....", "1.3.2", "2...."});
    aimWith(*Main::p_arr[0], weapon({1, 4}, 1000, {WeaponShape::Band, 0}));
    // The hero stands at {1, 0}. The pointer on its own cell turns it down, and {0, 3}, three
    // columns across but one row up, turns it right.
    for (const auto& [cell, facing] : {std::pair{Cell{0, 0}, Direction::Up},
                                       {{1, 0}, Direction::Down},
                                       {{0, 3}, Direction::Right}}) {
        game.move(inView(cell));
        game.frames();
        EXPECT_EQ(Attack_MC::fx, facing);
    }
    const Draws sure({});
    // An empty cell will do as a target, since it sets just the direction. The band runs along row
    // 1 through the ally to the enemy, and misses {0, 0}.
    game.click(inView({1, 1}));
    proceedUntil(playersMove);
    EXPECT_LT(Main::unitAt({1, 2})->hp, 9000);
    EXPECT_LT(Main::unitAt({1, 4})->hp, 9000);
    EXPECT_EQ(Main::unitAt({0, 0})->hp, 9000);
    EXPECT_TRUE(Main::p_arr[0]->haveAction);
}

TEST_F(Battle, AWholeRangeWeaponSparesFriends) {
    lay({"13.2", ".4.."});
    aimWith(*Main::p_arr[0], weapon({1, 3}, 1000, {WeaponShape::WholeRange}));
    const Draws sure({});
    // One click on one target fires at the whole range, so the unit of side 4 at {1, 1} is hit
    // without being pointed at.
    game.cell({0, 3});
    proceedUntil(playersMove);
    EXPECT_EQ(Main::unitAt({0, 1})->hp, 9000);
    EXPECT_LT(Main::unitAt({0, 3})->hp, 9000);
    EXPECT_LT(Main::unitAt({1, 1})->hp, 9000);
}

TEST_F(Battle, ABurstIsPreviewedBeforeItFires) {
    lay({"1..22.2"});
    aimWith(*Main::p_arr[0], weapon({2, 3}, 1000, {WeaponShape::Burst, 1}));
    // Four cells away, beyond the range of 2 to 3, so the click is refused.
    game.cell({0, 4});
    EXPECT_EQ(Main::zt, BattleTargeting);
    game.cell({0, 3});
    EXPECT_EQ(Main::zt, BattleAreaPreview);
    // A click outside the previewed area goes back, and the weapon has to be picked anew.
    game.cell({0, 0});
    tap("Window.wp.b0");
    game.cell({0, 3});
    const Draws sure({});
    // Fires the burst around the previewed {0, 3}, not around the clicked cell. That covers
    // columns 2 to 4 and so hits the enemy at 4, which a burst around column 2 would miss.
    game.cell({0, 2});
    proceedUntil(playersMove);
    EXPECT_LT(Main::mc_arr[1]->hp, 9000);
    EXPECT_EQ(Main::mc_arr[2]->hp, 9000);
}

TEST_F(Battle, EachCasterKeepsOneFieldUntilItsRoundsRunOut) {
    lay({"1..1...#."});
    const auto fields = [] {
        std::string types;
        // A cell without a field picks the dot, the third character.
        for (int col = 0; col < Main::w; ++col) types += "01."[Main::mu[{0, col}].value_or(2)];
        return types;
    };
    Rw& first = *Main::p_arr[0];
    const int pp = first.mp;
    aimWith(first, fieldRow(0, {WeaponShape::WholeRange}));
    game.cell({0, 1});
    EXPECT_EQ(first.mp, pp - 10);
    EXPECT_TRUE(first.haveAction);
    aimWith(*Main::p_arr[1], fieldRow(1, {WeaponShape::Burst, 4}));
    // A burst takes two clicks, one to preview and one to cast, while the whole-range field above
    // takes one.
    game.cell({0, 5});
    game.cell({0, 5});
    // The burst also reaches columns 1 and 2, but the older field keeps them. The wall at 7 stops
    // it.
    EXPECT_EQ(fields(), "0001111..");

    Main::f_haveAction();
    aimWith(first, fieldRow(0, {WeaponShape::WholeRange}));
    game.cell({0, 1});
    // The new cast replaces the first caster's old field and now counts as the younger one, so
    // columns 1 and 2 pass to the second caster and only column 0 shows type 0.
    EXPECT_EQ(fields(), "0111111..");

    // Index 0 is now the second caster's field, as the first caster's was removed and added again.
    // When it runs out, the other shows on all its three cells, and a round later nothing is left.
    Main::s_dm[0].fieldRounds = 1;
    Main::s_dm[1].fieldRounds = 2;
    for (const char* left : {"000......", "........."}) {
        endTurn();
        proceedUntil(playersMove);
        EXPECT_EQ(fields(), left);
    }
}

TEST_F(Battle, FourSidesTakeTheirTurnsInOrder) {
    lay({"1#2#2#3#4"});
    const auto playRound = [this] {
        std::string log;
        const Object* seen = nullptr;
        proceedUntil([&] {
            const Object* now =
                Main::gd ? static_cast<Object*>(Main::gd.get()) : Main::player.get();
            // Logs a bar for a banner and the side's digit for a unit, and only on a change, so a
            // unit busy for many frames appears once.
            if (now && now != seen) log += Main::gd ? '|' : char('0' + Main::player->zu_name);
            seen = now;
            return playersMove();
        });
        return log;
    };
    endTurn();
    // Both enemies and side 4 act under one banner, and the ally under the next.
    EXPECT_EQ(playRound(), "|224|3");
    EXPECT_EQ(textOf("t_round"), "第 2 回合");

    Main::mmc_arr[0]->f_die();
    Main::pp_arr[0]->f_die();
    // This enemy stays in its list and is merely marked as dead; the log below shows one 2, so it
    // gets no turn.
    Main::mc_arr[0]->zt = UnitDead;
    autoBattle();
    EXPECT_EQ(playRound(), "1|2|");
    EXPECT_EQ(Main::round, 3);
    EXPECT_FALSE(Main::p_arr[0]->haveAction);
}

TEST_F(Battle, AnAiUnitWalksAndThenAttacks) {
    lay({"2..1..2"});
    Main::mc_arr[1]->ai_attack = AiAttackAfterMove;
    const Draws sure({});
    endTurn();
    untilShown("DzWindow");
    EXPECT_EQ(Main::p_arr[0]->fanji, Response::Counter);
    proceedUntil(playersMove);
    // Both enemies start three cells from the hero, walk two and strike from beside it. They have
    // lost health because the hero counters.
    for (const Cell cell : {Cell{0, 2}, {0, 4}}) EXPECT_LT(Main::unitAt(cell)->hp, 9000);
}

TEST_F(Battle, DraggingScrollsWithinBoundsAndIsNoClick) {
    put(SidePlayer, {12, 12});
    game.cell({12, 12});
    command("移动");
    const Point camera = Main::MC->position();
    // A click here would send the unit walking, so a drag mistaken for a click would change the
    // state checked below.
    const Point reachable = inView({12, 13});
    dragBy(reachable, {-100, 50});
    EXPECT_NEAR(Main::MC->x, camera.x - 100, 0.01);
    EXPECT_EQ(Main::zt, BattleMoveRange);

    dragBy({100, 300}, {400, 0});
    EXPECT_NEAR(Main::MC->x, camera.x - 100, 0.01);
    dragBy({100, 400}, {500, -300});
    // The scroll stops 160 pixels past the map's edge. The map is 25 * 32 = 800 pixels square and
    // the view 800 by 500, so the other end lies at 800 - 800 - 160 = -160 and 500 - 800 - 160 =
    // -460.
    EXPECT_EQ(Main::MC->x, 160);
    dragBy({600, 300}, {-500, -200});
    EXPECT_EQ(Main::MC->position(), (Point{-160, -460}));
    EXPECT_EQ(Main::s_map->kuang->position(), (Point{160, 460}));
}

TEST_F(Battle, TheWorldPastTheEdgeIsSeenInTheMapsLightButIsNoGround) {
    put(SidePlayer, {0, 0});
    Main::MC->moveTo({160, 160});
    // Under the map's picture, in the layer that a duel dims and a hit reddens.
    const auto& layer = Main::map->children();
    ASSERT_GE(layer.size(), 2u);
    const Node& margin = *layer[0];
    EXPECT_EQ(margin.className(), "MapMargin");
    EXPECT_EQ(layer[1].get(), &groundPicture());
    // A cabin, with the dark all round as far as the camera sees: as far as when it centres on
    // someone in a corner, which no scroll could take it to.
    EXPECT_EQ(margin.bounds(), (Rect{-400, -400, 25 * 32 + 800, 25 * 32 + 800}));
    EXPECT_EQ(margin.tint, groundPicture().tint);
    for (const Cell corner : {Cell{0, 0}, Cell{24, 24}, Cell{0, 24}, Cell{24, 0}}) {
        Main::duiqi(Main::corner(corner));
        // The overlap equals the view only if the margin covers all of it.
        EXPECT_EQ(margin.toView()(margin.bounds()).overlap(platform::kView), platform::kView)
            << corner.row << ',' << corner.col;
    }
    Main::MC->moveTo({160, 160});

    // With the camera at 160, 160 the map begins at that point of the view, so these lie to its
    // left, above it, and past its corner.
    for (const Point past : {Point{100, 300}, Point{300, 100}, Point{60, 60}}) {
        game.move(past);
        game.press(past);
        game.frames();
        EXPECT_FALSE(shown("DxWindow"));
        game.release(past);
        game.frames();
        EXPECT_FALSE(shown("Menu"));
        EXPECT_TRUE(playersMove());
        EXPECT_EQ(Main::player, nullptr);
    }
    // Shows that the same camera does let a click on real ground through.
    game.click(inView({0, 0}));
    EXPECT_TRUE(shown("Menu"));
}

TEST_F(GameTest, TheWorldAroundAMapByNightLiesInTheNightToo) {
    toBattle(7);
    const auto& layer = Main::map->children();
    ASSERT_EQ(layer.at(0)->className(), "MapMargin");
    // Without this, two untinted pictures would pass the comparison below.
    EXPECT_NE(layer[0]->tint, platform::Tint{});
    EXPECT_EQ(layer[0]->tint, groundPicture().tint);
}

TEST_F(Battle, APressLetGoOverTheCurtainHoldsNeitherTheGroundNorTheMap) {
    put(SidePlayer, {12, 12});
    const Point camera = Main::MC->position();
    const Point ground = inView({10, 10});
    game.move(ground);
    game.press(ground);
    game.frames();
    ASSERT_TRUE(shown("DxWindow"));
    make<Gd>();
    // The button comes up while the curtain is shown. Were the press still held afterwards, the
    // move below would scroll the map or bring the window back.
    game.release(ground);
    until([] { return !shown("Gd"); });

    game.move(ground + Point{-60, 40});
    game.frames(2);
    EXPECT_FALSE(shown("DxWindow"));
    EXPECT_EQ(Main::MC->position(), camera);
    EXPECT_TRUE(playersMove());
}

TEST_F(Battle, TheGroundWindowGoesWithABattleThatEndsUnderAHeldButton) {
    put(SidePlayer, {12, 12});
    const Point ground = inView({10, 10});
    game.move(ground);
    game.press(ground);
    game.frames();
    ASSERT_TRUE(shown("DxWindow"));
    // Ends the battle with the button still down; no release follows that could close the window.
    Main::testWin = true;
    until([] { return Game::zt != SceneBattle; });
    game.frames(2);
    EXPECT_FALSE(shown("DxWindow"));
}

TEST_F(Battle, TheMinimapMovesTheCameraAndShieldsTheMap) {
    Rw& hero = put(SidePlayer, {12, 12});
    // Brings the hero under the middle of the minimap, so a click that fell through would open its
    // menu.
    Main::MC->moveTo(Point{725, 425} - Main::centre(hero.cell()));
    game.move({725, 425});
    game.press({725, 425});
    EXPECT_FALSE(shown("DxWindow"));
    game.release({725, 425});
    game.frames();
    EXPECT_TRUE(playersMove());

    game.press({725, 425});
    game.frames();
    // The middle is 75 of 150 pixels, or 12.5 of 25 cells. That rounds down to cell 12, whose
    // corner at 12 * 32 = 384 is moved to the view's centre.
    EXPECT_EQ(Main::MC->position(), (Point{400 - 384, 250 - 384}));
    game.move({799, 499});
    game.frames();
    EXPECT_EQ(Main::s_map->kuang->position(), (Point{160, 460}));
    EXPECT_EQ(Main::s_map->toView()(Main::s_map->bounds()), (Rect{650, 350, 150, 150}));
    game.move(inView({20, 12}));
    put(SidePlayer, {20, 12});
    // Let go over a unit, but the press began on the minimap, so it is no click on the map.
    game.release(inView({20, 12}));
    EXPECT_TRUE(playersMove());

    make<BigMap>();
    ASSERT_TRUE(shown("BigMap"));
    // The click closes the big map and must not reach the unit beneath it.
    game.click(inView({20, 12}));
    EXPECT_TRUE(playersMove());
    EXPECT_FALSE(shown("BigMap"));
}

class Exploring : public Battle {
protected:
    Exploring() { Game::fb = Game::mota = true; }

    /// Where the leader ends up.
    Cell walkTo(Cell cell) {
        game.cell(cell);
        // A walk can end idle, in a menu or under a banner; waiting for just one of them could go
        // on for ever.
        until([] { return Main::zt == BattleIdle || shown("Menu") || Main::gd; });
        return Main::p_arr[0]->cell();
    }
};

TEST_F(Exploring, LocksAndEnemiesStopTheLeader) {
    lay({"1....2."});
    Main::mapArr[{0, 2}].terrain = TerrainCode::Lock;
    Main::plot().lock = {{{{0, 2}}, 2}};
    Main::plot().key = 1;
    EXPECT_EQ(walkTo({0, 3}), (Cell{0, 1}));
    EXPECT_EQ(Driver::talk(), "【锁住了，解锁需要 2 把钥匙。当前已拥有 1 把钥匙。】");
    Main::plot().key = 2;
    // Even with enough keys this walk ends before the lock and merely opens it; the next one
    // passes.
    EXPECT_EQ(walkTo({0, 3}), (Cell{0, 1}));
    EXPECT_EQ(Driver::talk(), "【门锁解除！】");

    EXPECT_EQ(walkTo({0, 6}), (Cell{0, 4}));
    // Walking past an enemy stops beside it without a menu. Clicking the enemy itself, in the next
    // step, is what offers the fight.
    EXPECT_EQ(Driver::talk(), "");
    EXPECT_FALSE(shown("Menu"));
    EXPECT_EQ(walkTo({0, 5}), (Cell{0, 4}));
    EXPECT_EQ(textOf("Menu.b0"), "战斗");
    EXPECT_EQ(Main::occupant({0, 4}), SidePlayer);
}

TEST_F(Exploring, ADoorLeadsToAnotherPageAndItsEnemies) {
    lay({"1..", "..2"});
    Plot::t_page = 2;
    // Leads from page 0, cell {0, 1}, to page 1, cell {6, 12}.
    Main::plot().door = {{0, {0, 1}, 1, {6, 12}}};
    Rw& lurker = put(SideEnemy, {0, 1});
    lurker.page = 1;
    // `put` marked the cell as taken, but the lurker belongs to page 1 and mustn't block the door
    // on page 0.
    Main::mapArr[{0, 1}].dx.dxSide = SideNone;

    // The straight way crosses the door's cell, and passing over it must not change the page.
    EXPECT_EQ(walkTo({0, 2}), (Cell{0, 2}));
    EXPECT_EQ(Plot::nowPage, 0);
    walkTo({0, 1});
    until(playersMove);
    EXPECT_EQ(Main::unitAt({6, 12}), Main::p_arr[0].get());
    EXPECT_EQ(Main::unitAt({0, 1}), &lurker);
    // The enemy left on page 0 must free its cell as well as vanish, or it would block the new
    // page unseen.
    EXPECT_EQ(Main::occupant({1, 2}), SideNone);
    EXPECT_FALSE(Main::mc_arr[0]->onDisplay());
}

TEST_F(Exploring, OnlyAWalkThatEndsThereOpensABoxOrOffersTheExit) {
    lay({"1...."});
    Main::plot().box = {{.boxCell = {0, 2}, .boxDj = std::vector{Plot::kKeyItem}}};
    Main::plot().exit = {{{0, 4}, 0}};
    walkTo({0, 3});
    EXPECT_EQ(Main::plot().key, 0) << "passed over";
    walkTo({0, 4});
    EXPECT_EQ(menuRows(), (Lines{"撤离", "取消"}));
    command("取消");
    game.frames();
    EXPECT_FALSE(shown("Menu"));
    // A click on the leader's own cell steps out and back, and asks again.
    walkTo({0, 4});
    EXPECT_EQ(menuRows(), (Lines{"撤离", "取消"}));
    command("取消");
    game.cell({0, 2});
    untilShown("ZLP");
    EXPECT_EQ(Main::plot().key, 1);
    EXPECT_TRUE(Main::plot().box.empty());
}

TEST_F(GameTest, ABattleLeavesNothingBehindTheTitle) {
    toTitle();
    // The same wait comes before both counts, so the title is compared in the same state and a
    // difference means objects left by the battle.
    game.frames(60);
    const int live = Object::liveCount();
    toBattle(1);
    game.frames(2);
    Game::switchTo(SceneTitle);
    game.frames(60);
    EXPECT_EQ(Object::liveCount(), live);
}

class PhoneBattle : public Battle {
protected:
    PhoneBattle() : Battle({.packageFolder = usualOptions().packageFolder, .phone = true}) {}
};

TEST_F(PhoneBattle, TheMapIsNeverDragged) {
    put(SidePlayer, {0, 0});
    const Point camera = Main::MC->position();
    // The same gesture scrolls the map in the desktop test above.
    dragBy({300, 300}, {50, 50});
    EXPECT_EQ(Main::MC->position(), camera);
}

}  // namespace
