/*
 * Checks the figures on display by stepping the game frame by frame and reading labels, clip
 * frames, positions and scales. Units come from `place`, which also puts them on the display tree,
 * and each test starts a pose, a dodge or a change of state and looks at what remains afterwards.
 */
#include "PartyTest.h"

namespace {

class FigureTest : public PartyTest {};

TEST_F(FigureTest, EveryPoseReturnsToIdleAndKeepsTheFormAndTheLookInWater) {
    Rw& giant = place(7, SidePlayer);
    giant.changeForm(2);
    giant.MC->child("mc").alpha = 0.5;
    for (const auto& [pose, length] : {std::pair{"攻击", 12}, {"被击中", 9}, {"防御", 30}}) {
        SCOPED_TRACE(pose);
        giant.MC->show(pose);
        // A pose shows for one tick less than its length: 12 frames still stand after 10 ticks and
        // are idle after 11.
        game.frames(length - 2);
        EXPECT_EQ(giant.MC->label(), pose);
        game.frames();
        EXPECT_EQ(giant.MC->label(), "一般");
        EXPECT_EQ(giant.MC->clip("mc.mc").frame(), 2);
        EXPECT_EQ(giant.MC->child("mc").alpha, 0.5);
    }
}

TEST_F(FigureTest, TheLeaderCarriesTheWeaponOfHisJobThroughEveryPose) {
    // The static itself is the loop variable, because the leader takes his job from it when he is
    // created.
    for (Rw::leaderJob = 0; Rw::leaderJob < 5; ++Rw::leaderJob) {
        Rw& leader = place(0, SidePlayer);
        EXPECT_EQ(leader.MC->clip("mc.mc").frame(), Rw::leaderJob + 1);
        leader.MC->show("攻击");
        game.frames(12);
        EXPECT_EQ(leader.MC->label(), "一般");
        EXPECT_EQ(leader.MC->clip("mc.mc").frame(), Rw::leaderJob + 1);
        leader.detach();
    }
}

TEST_F(FigureTest, BreathesOnlyWhileItMayAct) {
    Rw& unit = place(1, SidePlayer);
    const auto breathes = [&] {
        game.frames(3);
        return unit.MC->clip("mc.mc.pose.motion").frame() > 1;
    };
    EXPECT_TRUE(breathes());
    unit.haveAction = true;
    // The motion has to go back to its first frame, not just stop where it was.
    EXPECT_FALSE(breathes());
    unit.MC->show("被击中");
    game.frames(10);
    EXPECT_FALSE(breathes());
    unit.haveAction = false;
    EXPECT_TRUE(breathes());
}

TEST_F(FigureTest, TheBarKeepsItsLengthWhenItChangesSides) {
    Rw& unit = place(1, SidePlayer);
    unit.hp /= 2;
    unit.show_hp();
    unit.hpMC->show(SideThird);
    EXPECT_EQ(unit.hpMC->clip("mc").frame(), SideThird);
    EXPECT_EQ(unit.hpMC->child("mc").scaleX, 0.5);
}

TEST_F(FigureTest, ADodgeEndsWhereItBeganEvenIfAnotherCutsIn) {
    Rw& unit = place(1, SidePlayer);
    unit.f_miss();
    game.frames(4);
    EXPECT_EQ(unit.MC->x, -40);
    unit.f_miss();
    // Starting from the current −40 instead of the resting place would end the second dodge there.
    game.frames(13);
    EXPECT_EQ(unit.MC->x, 0);
}

}  // namespace
