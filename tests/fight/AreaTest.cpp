/*
 * Plays one bomber's area attack on lists of targets and checks the order in which they are
 * resolved, when chance is rolled and what an empty list leaves unchanged. The attack is begun
 * first and then played out, so a test can put watchers or scripted draws in between.
 */
#include "fight/FightTest.h"

namespace {

using testing::ElementsAre;

class AreaAttack : public FightTest {
protected:
    AreaAttack() {
        select(bomber, "足球炸弹MAX");
        bomber.now_js = {SkillSureHit, SkillRage};
    }

    static constexpr Cell kCentre{13, 10};
    Rw& bomber = put(5, SidePlayer, {13, 5});
};

TEST_F(AreaAttack, HitsFriendAndFoeInOrderAndWaitsForLastWords) {
    Rw& friendly = put(kSoldier, SidePlayer, {13, 9});
    Rw& doomed = put(kImp, SideEnemy, kCentre);
    Rw& guarding = put(kImp, SideEnemy, {13, 11});
    // The friend is set to counter, yet the bomber must end with full hp: an area attack draws no
    // answer.
    friendly.fanji = Response::Counter;
    doomed.hp = 1;
    doomed.zlp = {0};
    guarding.fanji = Response::Guard;  // Left from its last duel.

    int framesOfLastWords = 0;
    const auto watcher = make<Node>();
    watcher->onFrame([&] {
        if (Driver::talk().starts_with(doomed.id)) {
            ++framesOfLastWords;
            // While the second target speaks its last words, the third must not have been hit.
            EXPECT_EQ(guarding.hp, guarding.t_hp);
        }
    });
    begin<MapBeatMC>(bomber, Units{&friendly, &doomed, &guarding}, kCentre);
    EXPECT_EQ(Main::map->alpha, 1);
    const auto texts = playOut();
    // The callback refers to locals of this test, so it must not outlive them.
    watcher->dismiss();

    EXPECT_THAT(texts, ElementsAre(testing::EndsWith(cat(friendly.t_hp - friendly.hp)), testing::_,
                                   cat("防御\n", guarding.t_hp - guarding.hp)));
    EXPECT_NEAR(framesOfLastWords, 30, 1);
    EXPECT_EQ(Main::die_arr.back(), &doomed);
    EXPECT_EQ(bomber.hp, bomber.t_hp);
    EXPECT_TRUE(bomber.haveAction);
    EXPECT_FALSE(bomber.f_now_js(SkillRage));
    EXPECT_THAT(textOf("GetInfo.t"), testing::HasSubstr("获得装备"));
    EXPECT_TRUE(shown("ZLP"));
    expectViewRestored();
}

TEST_F(AreaAttack, RollsEachTargetsChanceInItsOwnTurn) {
    Rw& first = put(kImp, SideEnemy, kCentre);
    Rw& second = put(kImp, SideEnemy, {13, 11});
    // The skills are cleared to leave a real chance to miss; at 0 or 100 the moment of the roll
    // would make no difference.
    bomber.now_js = {};
    second.fanji = Response::Evade;
    const int chance = bomber.getMzl(second);
    ASSERT_TRUE(chance > 0 && chance < 100) << chance;
    begin<MapBeatMC>(bomber, Units{&first, &second}, kCentre);
    // The first target's two draws let the blow through, and the third is that blow's own: a roll
    // that would miss the second target, were its chance rolled before the first was resolved.
    const Draws draws({Draws::percent(0), Draws::percent(99), Draws::percent(99)},
                      Draws::percent(0));
    playOut();
    EXPECT_LT(first.hp, first.t_hp);
    EXPECT_LT(second.hp, second.t_hp) << "the second target's chance was rolled out of its turn";
}

TEST_F(AreaAttack, WithoutTargetsEndsQuietlyAndKeepsTheSkills) {
    begin<MapBeatMC>(bomber, Units{}, kCentre);
    EXPECT_THAT(playOut(), ElementsAre());
    EXPECT_EQ(Main::zt, BattleIdle);
    EXPECT_FALSE(shown("GetInfo"));
    EXPECT_TRUE(bomber.haveAction);
    // Skills are spent by an attack that has targets, as the first test shows, and not by an empty
    // one, though the action is used up in both.
    EXPECT_TRUE(bomber.f_now_js(SkillRage));
    expectViewRestored();
}

}  // namespace
