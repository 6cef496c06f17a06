/*
 * Casts skills through add_js on units placed on the field and checks what they cost, what they
 * change and when they end. A fixture on top of PartyTest gives unit 7 a chosen list of skills,
 * and a cast names a slot in that list. Running skills are read back from the unit's now_js and
 * the slots in use from the caster's b_js, until sub_js ends them.
 */
#include "PartyTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SkillTest : public PartyTest {
protected:
    Rw& casterOf(std::vector<SkillSlot> skills) {
        Rw& caster = place(7, SidePlayer);
        caster.js = std::move(skills);
        caster.jsp = 200;
        return caster;
    }

    static bool cast(Rw& caster, int slot, Rw& target) {
        return caster.add_js(target, caster.js[slot].skill, slot);
    }
};

TEST_F(SkillTest, ARefusedCastCostsNothing) {
    Rw& caster = casterOf({{SkillBreak}, {SkillFocus, 2}, {SkillRally}});
    Rw& foe = place(kImp, SideEnemy);
    EXPECT_TRUE(cast(caster, 0, foe));
    EXPECT_FALSE(cast(caster, 0, foe)) << "already active on it";
    EXPECT_TRUE(cast(caster, 0, place(kImp, SideEnemy))) << "reusable";
    EXPECT_FALSE(cast(caster, 1, caster)) << "not yet learned";
    // Two of the four casts went through, so 200 - 2 * 30 = 140; the refusals took nothing.
    EXPECT_EQ(caster.jsp, 140);
    caster.jsp = 69;
    EXPECT_FALSE(cast(caster, 2, caster)) << "too dear";
}

TEST_F(SkillTest, EachEndsWithItsOwnPeriod) {
    Rw& caster = casterOf({{SkillHaste}, {SkillRage}, {SkillSureDodge}});
    for (const int slot : {2, 0, 1}) ASSERT_TRUE(cast(caster, slot, caster));
    caster.setValue();
    EXPECT_EQ(caster.speed, 8);

    caster.sub_js(SkillPeriod::Attack);
    // The casts came in the order 2, 0, 1 and now_js keeps that order, while b_js goes by slot:
    // Rage, in slot 1, is the one cleared.
    EXPECT_THAT(caster.now_js, ElementsAre(SkillSureDodge, SkillHaste));
    EXPECT_THAT(caster.b_js, ElementsAre(true, false, true));
    caster.sub_js();
    EXPECT_THAT(caster.now_js, ElementsAre(SkillSureDodge));
    // No setValue comes before this, so sub_js itself has to bring the speed down from 8.
    EXPECT_EQ(caster.speed, 5);
}

TEST_F(SkillTest, InstantSkillsActAndLeaveNoMark) {
    Rw& caster = casterOf({{SkillHeal}, {SkillCure}, {SkillRally}, {SkillSupply}});
    Rw& target = place(kImp, SideAlly);
    target.t_hp = 3000;
    target.zl = 200;
    target.hp = target.mp = 1;
    target.dq = 145;

    cast(caster, 0, target);
    EXPECT_EQ(target.hp, 1201) << "by the magic of the one healed";
    for (const int slot : {1, 2, 3}) cast(caster, slot, target);
    // The extra parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    EXPECT_THAT((std::array{target.hp, target.dq, target.mp}), ElementsAre(3000, 155, 110));
    EXPECT_THAT(target.now_js, IsEmpty());
    EXPECT_THAT(caster.b_js, IsEmpty());
}

TEST_F(SkillTest, TransformingGoesBothWays) {
    Rw& bear = place(7, SidePlayer);
    cast(bear, 0, bear);
    EXPECT_EQ(bear.ll, 500);
    cast(bear, 0, bear);
    EXPECT_EQ(bear.ll, 200);
}

TEST_F(SkillTest, ATauntBorrowsTheHostilesAimsForARound) {
    Rw& caster = casterOf({{SkillTaunt}});
    Rw& ally = place(kImp, SideAlly);
    Rw& enemy = place(kImp, SideEnemy);
    Rw& third = place(kImp, SideThird);
    enemy.move_aim = {Cell{5, 6}};

    cast(caster, 0, caster);
    // A copy, because the caster moves later and the aims must still name this cell.
    const Cell castFrom = caster.cell();
    for (const Rw* hostile : {&enemy, &third}) {
        EXPECT_THAT(hostile->move_aim, ElementsAre(castFrom));
        EXPECT_EQ(hostile->attack_aim.at(0).index, caster.index);
    }
    EXPECT_THAT(ally.attack_aim, IsEmpty());

    // The goal stays where the taunt was cast; a late comer gets back what it never lent.
    caster.setCell({9, 9});
    Rw& lateComer = place(kImp, SideEnemy);
    lateComer.move_aim = {Cell{1, 1}};
    EXPECT_THAT(enemy.move_aim, ElementsAre(castFrom));

    caster.sub_js();
    EXPECT_THAT(enemy.move_aim, ElementsAre(Cell{5, 6}));
    EXPECT_THAT(enemy.attack_aim, IsEmpty());
    EXPECT_THAT(lateComer.move_aim, IsEmpty());
}

}  // namespace
