/*
 * Plays short scripts over a running battle and follows them click by click. A test sets a
 * TestPlot with its own lines, marks an event as due and runs frames; the script then holds the
 * battle until its last line is clicked away and the player can move again. Choices, objectives,
 * loads and duels are mixed in, since each of them has to hand control back at the right moment.
 */
#include "game/SL.h"
#include "script/ScriptTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ScriptPlayer : public ScriptTest {
protected:
    ScriptPlayer() { toBattle(1); }
};

TEST_F(ScriptPlayer, AnEventPlaysOnceALineAClick) {
    game.takeSounds();
    // The sound costs no click, so the first talk is already up after one frame. Each further line
    // then takes one click, and the fourth click ends the event.
    play("sound 打开\n小恶魔：嘿！\n> 风停了。\n丹若：我不在场。\nhide");
    EXPECT_THAT(game.takeSounds(), ElementsAre("打开"));
    EXPECT_EQ(Driver::talk(), "小恶魔：嘿！");
    EXPECT_EQ(Game::tf->clip("pic").frame(), 26);
    EXPECT_EQ(Main::zt, BattleBusy);
    const Point camera = Main::MC->position();
    // The field is shifted so that the speaker stands at 368, 218 of the view: the shift is that
    // point less the speaker's own position.
    EXPECT_EQ(camera, (Point{368, 218} - Main::mc_arr[0]->position()));

    clickTalk();
    EXPECT_EQ(Driver::talk(), "【风停了。】");
    EXPECT_FALSE(shown("tf.pic"));
    clickTalk();
    // This speaker is not on the field, so there is nobody to centre on and the view stays.
    EXPECT_EQ(Main::MC->position(), camera);
    EXPECT_FALSE(shown("ClickCue"));
    clickTalk();
    EXPECT_EQ(Driver::talk(), "");
    EXPECT_TRUE(shown("ClickCue"));
    clickTalk();
    game.frames(5);
    EXPECT_TRUE(playersMove());
    EXPECT_FALSE(shown("ClickCue") || shown("Menu"));
}

TEST_F(ScriptPlayer, ALoneInstantOpCostsNoClickButALoneLineWaitsForOne) {
    stage("[round 2]\nchangeAI mc_arr 0 move=0\n[round 3]\n云澈：只有一句。");
    // A second enemy, whose orders must stay as they are when the script changes only the first
    // one's.
    const Rw& other = place({.manUnit = 25, .cell = {9, 12}});
    Main::mc_arr[0]->ai_move = AiMove;
    Main::round = 2;
    game.frames();
    EXPECT_TRUE(playersMove());
    EXPECT_EQ(Main::mc_arr[0]->ai_move, AiHold);
    EXPECT_EQ(other.ai_move, AiMove);

    Main::round = 3;
    game.frames(3);
    EXPECT_EQ(Driver::talk(), "云澈：只有一句。");
    EXPECT_FALSE(playersMove());
    clickTalk();
    EXPECT_TRUE(playersMove());

    // Both rounds come up again, and their scripts must not play a second time.
    for (const int again : {2, 3}) {
        Main::round = again;
        game.frames();
        EXPECT_TRUE(playersMove());
    }
}

TEST_F(ScriptPlayer, AChoiceTakesOnlyAnOfferedAnswer) {
    stage("[event 7]\nselect 去 留\n[event 12]\n云澈：留下。").due = 7;
    game.frames();
    clickTalk();
    // Only two answers are offered, so the third place is empty and a click on it must leave the
    // choice open.
    game.click(Driver::centreOf(Game::tf->child("s3")));
    EXPECT_EQ(PlotMC::zt, ScriptChoice);

    game.move(Driver::centreOf(Game::tf->child("s2")));
    game.frames();
    EXPECT_TRUE(shown("tf.ds2") && !shown("tf.ds1"));
    // The second answer sets select to 2, and the plot turns that into event 10 + 2 = 12.
    tap("tf.s2");
    EXPECT_EQ(Driver::talk(), "云澈：留下。");
    EXPECT_THAT(Plot::aim_done[1], Contains(12));
    EXPECT_EQ(textOf("tf.s1"), "");
    EXPECT_FALSE(shown("tf.ds2"));
    clickTalk();
    EXPECT_TRUE(playersMove());
}

TEST_F(ScriptPlayer, MarksStayUntilTheObjectiveWhoseClosingShowsTheNextLine) {
    play("drawQu 1,1 1,2 出口\naim 走。 / 停。\n云澈：好。");
    EXPECT_EQ(Driver::talk(), "【出口】");
    EXPECT_EQ(Main::qu->children().size(), 2);
    clickTalk();
    EXPECT_EQ(framesUntil([] { return PlotMC::zt == ScriptWaitClick; }), 44);
    clickTalk();
    EXPECT_THAT(Main::qu->children(), IsEmpty());
    // The slash parts the text of the objective: what stands before it is the condition for
    // winning.
    EXPECT_THAT(Plot::t_aim.win, ElementsAre("走。"));
    // Closing the objective brings up the next line by itself, with no further click on the talk.
    tap("AimMC.back");
    EXPECT_EQ(Driver::talk(), "云澈：好。");
}

TEST_F(ScriptPlayer, ADoubleClickDoesNotStepOverTheEnd) {
    play("> 战斗胜利！\n> 通关");
    // One click more than the two lines need; the win at the end must still take effect.
    for (int i = 0; i < 3; ++i) game.release(kTalkSpot);
    game.frames(2);
    EXPECT_EQ(Game::zt, SceneStoryAfter);
}

TEST_F(ScriptPlayer, ALoadEndsTheRunningScriptAndItsTimers) {
    SaveSlot slot;
    Game::sl->f_save(slot);
    // The Ref keeps this plot alive after the load has replaced it, so a timer left running could
    // still add units and be noticed.
    const Ref<TestPlot> plot = &stage("[event 7]\n云澈：来了。\naddMan 0\n云澈：好多。");
    plot->man[0].assign(30, {.manUnit = 26, .cell = {9, 12}});
    plot->due = 7;
    game.frames();
    clickTalk();
    Game::sl->f_load(slot);
    until(playersMove);
    const size_t enemies = Main::mc_arr.size();
    // Units come one a tick, three in 30 frames, so 300 frames are enough for all thirty to show
    // up if the script were still running.
    game.frames(300);
    EXPECT_EQ(Main::mc_arr.size(), enemies);
    EXPECT_TRUE(playersMove());
    EXPECT_EQ(PlotMC::n, -1);
}

TEST_F(ScriptPlayer, NumbersFillTheGapsInOrder) {
    TestPlot& plot = stage("[wave]\n> 第 {} 轮，还剩 {} 轮。");
    plot.queue("wave", {2, 13});
    EXPECT_TRUE(script::isToken(plot.tt.at(0), "第 2 轮，还剩 13 轮。"));
}

TEST_F(ScriptPlayer, ATalkBeforeADuelKeepsTheMoveAndHoldsTheBattle) {
    TestPlot& plot = stage("[event 7]\n小恶魔：且慢！");
    plot.zdqdh = {{SidePlayer, 25}};
    Rw& leader = *Main::p_arr[0];
    const Cell target = Main::mc_arr[0]->cell();
    const Cell beside{target.row - 1, target.col};
    game.cell(leader.cell());
    tap("Menu.b0");
    game.cell(beside);
    untilShown("Menu");
    tap("Menu.b0");
    tap("Window.wp.b0");
    game.cell(target);
    untilShown("DzWindow");
    // Set only now, so that the move and the choice of the target go through before the script
    // begins.
    plot.due = 7;
    tap("DzWindow.b_ok");
    game.frames(30);
    EXPECT_EQ(Driver::talk(), "小恶魔：且慢！");
    EXPECT_THAT(Driver::open(), Not(Contains("BeatMC")));
    // Not one frame idle between the talk and the duel, or the walk would be undone.
    game.click(kTalkSpot);
    EXPECT_EQ(Main::zt, BattleStrike);
    until([] { return Main::zt == BattleIdle; });
    // The leader stays where the move ended and the turn is spent, though the talk came between
    // the two.
    EXPECT_EQ(leader.cell(), beside);
    EXPECT_TRUE(leader.haveAction);
}

TEST_F(ScriptPlayer, ATalkBeforeAnEnemysDuelLetsNoOtherEnemyMove) {
    TestPlot& plot = stage("[event 7]\n小恶魔：先说好！");
    plot.zdqdh = {{SideEnemy, 0}};
    ASSERT_GE(Main::mc_arr.size(), 2u);
    endTurn();
    until([] { return Main::zt == BattleForecast; });
    const Ref<Rw> attacker = Main::player;
    std::vector<std::pair<Ref<Rw>, Cell>> others;
    // Notes where every other enemy stands before the talk, to compare once the duel is over.
    for (const auto& unit : Main::mc_arr) {
        if (unit != attacker) others.emplace_back(unit, unit->cell());
    }
    plot.due = 7;
    tap("DzWindow.b_ok");
    game.frames(5);
    ASSERT_EQ(Driver::talk(), "小恶魔：先说好！");
    EXPECT_EQ(Main::zt, BattleBusy);
    game.click(kTalkSpot);
    EXPECT_EQ(Main::zt, BattleStrike);
    // Stops at the first frame after the duel, before another enemy has had a turn.
    until([] { return Main::zt != BattleStrike; });
    for (const auto& [unit, cell] : others) {
        EXPECT_FALSE(unit->haveAction);
        EXPECT_EQ(unit->cell(), cell);
    }
    // The duel may have killed the attacker, who then has no turn to mark as used.
    EXPECT_TRUE(attacker->haveAction || attacker->zt == UnitDead);
    // And the phase goes on: the others take their turns after the duel.
    until([&] { return Main::turn != SideEnemy || others.front().first->haveAction; });
}

}  // namespace
