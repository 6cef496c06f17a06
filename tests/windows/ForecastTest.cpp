/*
 * Follows an attack from the forecast window to the strike and its result and loot panels.
 * Main::zt is the thread through it: confirming a forecast leads to BattleStrike, and closing the
 * result leads back to BattleIdle. The tests cover the player's own attacks, responses to enemy
 * attacks, auto battle, talks that interrupt a duel, and panels that close late.
 */
#include "game/plots/Plot.h"
#include "game/table/GetInfo.h"
#include "game/table/ZLP.h"
#include "windows/WindowsTest.h"

namespace {

class ForecastTest : public WindowsTest {
protected:
    static Lines buttons() {
        Lines names;
        for (const char* name : {"back", "b_ok", "b_wp", "b_hb", "b_fy"}) {
            if (shown(cat("DzWindow.", name))) names.push_back(name);
        }
        return names;
    }
};

TEST_F(ForecastTest, AnOwnAttackCostsNothingUntilItIsConfirmed) {
    toBattle(1);
    const int pp = leader().mp;
    // The foe starts out holding its ground, so the AiMove found at the end must come from being
    // attacked.
    foe().ai_move = AiHold;
    openForecast(leader(), 1, foe());
    EXPECT_EQ(buttons(), (Lines{"back", "b_ok"}));
    EXPECT_EQ(textOf("w1"), "╬雷神剑");
    tap("DzWindow.back");
    EXPECT_EQ(leader().mp, pp);

    tap("Window.wp.b1");
    game.cell(foe().cell());
    tap("b_ok");
    EXPECT_EQ(Main::zt, BattleStrike);
    EXPECT_EQ(leader().mp, pp - 5);
    EXPECT_EQ(foe().ai_move, AiMove);
}

TEST_F(ForecastTest, AnAttackedUnitChoosesItsResponse) {
    toBattle(1);
    endTurn();
    proceedUntil([] { return Main::zt == BattleForecast && shown("b_ok"); });
    // Waiting well past the delay of auto battle shows that a forecast awaiting the player's
    // response does not confirm itself.
    game.frames(90);
    EXPECT_EQ(buttons(), (Lines{"b_ok", "b_wp", "b_hb", "b_fy"}));
    EXPECT_EQ(textOf("DzWindow.s2"), "反击");
    // The chance while countering is the yardstick: b_hb must lower it and leave no weapon, and
    // picking a counter weapon later must bring exactly this value back.
    const int fullChance = Main::player->mzl;

    tap("b_hb");
    EXPECT_LT(Main::player->mzl, fullChance);
    EXPECT_EQ(textOf("w2"), "--");

    tap("b_fy");
    tap("b_wp");
    tap("Window.wp.b2");
    EXPECT_EQ(Main::zt, BattleCounterPick) << "there is not enough morale for that row";
    tap("Window.back");
    EXPECT_EQ(textOf("DzWindow.s2"), "防御");

    tap("b_wp");
    tap("Window.wp.b1");
    EXPECT_EQ(textOf("DzWindow.s2"), "反击");
    EXPECT_EQ(textOf("w2"), "╬雷神剑");
    EXPECT_EQ(Main::player->mzl, fullChance);
    tap("b_ok");
    EXPECT_EQ(Main::zt, BattleStrike);
}

TEST_F(ForecastTest, AWeaponUpgradedPastAnotherDoesNotSwapTheCountersOnOffer) {
    toBattle(1);
    // Weapon 1 now has one step more power than weapon 2. Were the rows put in order of power, b1
    // would no longer be the sword.
    leader().wp[1].wpPower = *leader().wp[2].wpPower + Rw::wpp;
    endTurn();
    proceedUntil([] { return Main::zt == BattleForecast && shown("b_ok"); });
    tap("b_wp");
    tap("Window.wp.b1");
    EXPECT_EQ(textOf("w2"), "╬雷神剑") << "the hammer needs more morale";
}

TEST_F(ForecastTest, InAutoBattleItConfirmsItselfAfterTwoSeconds) {
    toBattle(1);
    autoBattle();
    untilShown("DzWindow");
    EXPECT_EQ(buttons(), Lines{});
    // 58 frames are too few and 61 are enough, which brackets the delay without relying on the
    // exact frame.
    game.frames(58);
    EXPECT_EQ(Main::zt, BattleForecast);
    game.frames(3);
    EXPECT_EQ(Main::zt, BattleStrike);
}

TEST_F(ForecastTest, ATalkBeforeTheDuelKeepsTheMoveAndTheTurn) {
    toBattle(5);
    Rw& attacker = leader();
    Rw& friendTurnedFoe = *Plot::search_Rw(9, Main::mc_arr);
    moveBeside(friendTurnedFoe, attacker);
    order(attacker, "移动");
    // Any free, reachable cell next to the target will do, and the last one found is kept. The
    // attacker's own cell counts as taken, so it really moves, and the later check can tell
    // whether the talk undid that.
    std::optional<Cell> beside;
    for (int row = 0; row < Main::h; ++row) {
        for (int col = 0; col < Main::w; ++col) {
            const Cell cell{row, col};
            const bool open = Main::md[cell] == RangeMark::Reachable && !Main::unitAt(cell);
            if (open && distance(cell, friendTurnedFoe.cell()) == 1) beside = cell;
        }
    }
    game.cell(beside.value());
    untilShown("Menu");
    command("战斗");
    tap("Window.wp.b0");
    game.cell(friendTurnedFoe.cell());
    tap("b_ok");
    ASSERT_EQ(PlotMC::zt, ScriptWaitClick);

    proceedUntil([] { return PlotMC::zt == ScriptIdle; });
    EXPECT_EQ(Main::zt, BattleStrike);
    EXPECT_EQ(Main::player, &attacker);
    EXPECT_EQ(attacker.cell(), beside);
    EXPECT_FALSE(shown("Menu"));
    proceedUntil(playersMove);
    EXPECT_TRUE(attacker.haveAction);
}

TEST_F(ForecastTest, NoOtherUnitActsDuringATalkInTheEnemyPhase) {
    toBattle(5);
    Rw& friendTurnedFoe = *Plot::search_Rw(9, Main::mc_arr);
    moveBeside(friendTurnedFoe, leader());
    friendTurnedFoe.obey({.ai_move = AiMove, .ai_attack = AiAttackSeek});
    endTurn();
    proceedUntil([] { return PlotMC::zt == ScriptWaitClick; });
    // Taken while the talk is waiting for a click. If the enemy phase ran on behind the talk, this
    // index would have moved by the end.
    const int nextUnit = Main::now_mc;
    game.frames(30);
    proceedUntil([] { return PlotMC::zt == ScriptIdle; });
    game.frames(10);
    EXPECT_EQ(Main::zt, BattleStrike);
    EXPECT_EQ(Main::player, &friendTurnedFoe);
    EXPECT_EQ(Main::now_mc, nextUnit);
}

class ResultTest : public WindowsTest {
protected:
    void SetUp() override {
        toBattle(1);
        Main::zt = BattleStrike;
    }

    // The experience before is fixed at 90. Without a new level it ends at 95, which reads as +5%;
    // with one level it ends at 30, so 10 to fill the old level and 30 in the new one read as
    // +40%.
    static void report(int levelsGained) {
        const GetInfo::Before before{leader().level, 90, Game::money};
        leader().level += levelsGained;
        leader().exp = levelsGained > 0 ? 30 : 95;
        make<GetInfo>()->info_1(leader(), before, true);
    }

    void waitForItToClose() {
        until([] { return !shown("GetInfo"); }, 46);
    }
};

TEST_F(ResultTest, AClickClosesAPlainResultButNotALevelUp) {
    report(0);
    EXPECT_EQ(textOf("GetInfo.t"), leader().id + "\n经验 +5%\n获得金钱 +0");
    clickAway();
    EXPECT_EQ(Main::zt, BattleIdle);

    Main::zt = BattleStrike;
    // Going from level 1 to 2 teaches the skill marked 2 and not the one marked 3, so the report
    // may name just the first.
    leader().js = {{SkillFocus, 2}, {SkillLuck, 3}};
    report(1);
    clickAway();
    EXPECT_EQ(textOf("GetInfo.t"),
              leader().id + "\n等级 1 → 2\n经验 +40%\n习得策略 集中\n获得金钱 +0");
    waitForItToClose();
    EXPECT_EQ(Main::zt, BattleIdle);
}

TEST_F(ResultTest, ItEndsOnlyTheStrikeThatOpenedIt) {
    // The result of the first strike stays open while the loot is confirmed and the next strike
    // begins. When it closes at last, it must not set that newer strike to idle.
    ZLP::cl[0] = 1;
    report(1);
    Main::zlp_mc = make<ZLP>();
    tap("ZLP.ok");
    Main::zt = BattleStrike;  // The next unit's.
    waitForItToClose();
    EXPECT_EQ(Main::zt, BattleStrike);

    make<GetInfo>()->info_2(leader(), {.boxMoney = 500});
    waitForItToClose();
    EXPECT_EQ(Main::zt, BattleStrike);
}

TEST_F(ResultTest, TheLootPanelShowsTheFirstEightAndKeepsAllUntilItCloses) {
    // Seven pieces of equipment fill b0 to b6, and the three of material 2 take b7. Material 3 and
    // the item in dj no longer fit, yet must stay in the lists until ok is tapped.
    ZLP::zb.assign(Game::all_zb.begin(), Game::all_zb.begin() + 7);
    ZLP::cl = {0, 0, 3, 1};
    ZLP::dj[0] = 1;
    Main::zlp_mc = make<ZLP>();
    EXPECT_EQ(Main::zlp_mc->clip("b6.mc").frame(), 8);
    EXPECT_EQ(Main::zlp_mc->clip("b7").label(), "材料");
    EXPECT_EQ(Main::zlp_mc->clip("b7.mc").frame(), 4);
    EXPECT_EQ(textOf("ZLP.b7.n"), "3");
    clickAway();
    EXPECT_EQ(ZLP::dj[0], 1);

    tap("ZLP.ok");
    EXPECT_TRUE(ZLP::zb.empty() && ZLP::dj.empty() && ZLP::cl[2] == 0);
    EXPECT_TRUE(playersMove());
}

}  // namespace
