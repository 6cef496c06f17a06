/*
 * Plays duels between a player's soldier and an enemy imp, and checks what the player sees and
 * what state the battle is left in. A test sets the fighters' responses, hit rate or health,
 * starts the scene with begin, and either lets playOut run it to the end and collect the floating
 * texts or stops on the way to look at a frame. Between repeated duels the tests wait for GetInfo
 * to go, so that one case's result does not overlap the next. Two tests need no scene: they call
 * hitText and linesAfter directly with tables of cases.
 */
#include "fight/FightTest.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Equals the damage of a blow only if the unit began at full health and was struck once: 99880
// left of 100000 gives "120". It has to be called after the blow.
std::string lost(const Rw& unit) { return cat(unit.t_hp - unit.hp); }

TEST(HitText, NamesTheOutcomeAboveTheDamage) {
    // The outcome alone does not settle the text. A cancelled blow reads 抵消 at 0 damage, even when
    // critical, but 抵消失败 and the number if 600 gets through; the critical flag adds a line of its
    // own above 减伤.
    const struct {
        HitOutcome outcome;
        int damage;
        bool critical;
        const char* text;
    } cases[] = {
        {HitNone, 120, false, "120"},
        {HitCritical, 180, true, "暴击\n180"},
        {HitAbsorbed, 10, true, "暴击\n减伤\n10"},
        {HitCancelled, 600, false, "抵消失败\n600"},
        {HitCancelled, 0, true, "抵消"},
        {HitBlocked, 60, false, "抵挡\n60"},
        {HitGuarded, 60, false, "防御\n60"},
        {HitCloneDodge, 0, false, "分身"},
        {HitMissed, 0, false, "闪避"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FightScene::hitText(each.outcome, each.damage, each.critical), each.text);
    }
}

class Duel : public FightTest {
protected:
    static bool wordsShown() { return shown("BeatMC.tt.t") && !textOf("BeatMC.tt.t").empty(); }

    Rw& hero = put(kSoldier, SidePlayer, {13, 5});
    Rw& foe = put(kImp, SideEnemy, {13, 6});
};

TEST_F(Duel, TheDefenderCountersOnceAndTheStrikerGetsTheResult) {
    // Both are set to counter, yet two texts are expected below: the hero does not answer the
    // answer.
    hero.fanji = foe.fanji = Response::Counter;
    hero.now_js = {SkillRage};
    Main::moveZt = 1;
    game.takeSounds();
    begin<BeatMC>(hero, foe);
    EXPECT_THAT(game.takeSounds(), ElementsAre("对战", hero.id));
    EXPECT_THAT(Driver::talk(), StartsWith(hero.id));
    EXPECT_EQ(Main::p_arr.front()->alpha, 0.2);
    EXPECT_EQ(Game::MC->clip("bg").label(), "攻击1");

    const auto texts = playOut();
    EXPECT_THAT(texts, ElementsAre(lost(foe), lost(hero)));
    expectViewRestored();
    EXPECT_TRUE(hero.haveAction);
    EXPECT_FALSE(foe.haveAction);
    EXPECT_FALSE(hero.f_now_js(SkillRage));
    EXPECT_EQ(Main::moveZt, 0);
    EXPECT_THAT(textOf("GetInfo.t"), StartsWith(hero.id + "\n经验 +4%"));
    EXPECT_EQ(Main::zt, BattleStrike);
    until([] { return Main::zt == BattleIdle; }, 60);
}

TEST_F(Duel, TheFighterIsPortrayedEvenAfterANarration) {
    TalkBox(*Game::tf).show(script::Narration{"雾散了。"});
    begin<BeatMC>(hero, foe);
    EXPECT_TRUE(shown("tf.pic"));
}

TEST_F(Duel, ABlowJoltsTheCameraFromItsPlaceOnTheStruckUnit) {
    begin<BeatMC>(hero, foe);
    // Stops on the frame on which health drops, while the camera is still displaced. Measuring
    // against the same camera six frames later spares the test from knowing where the unit stands.
    until([this] { return foe.hp < foe.t_hp; });
    const double jolted = Main::MC->y;
    game.frames(6);
    EXPECT_EQ(jolted - Main::MC->y, 20);
}

TEST_F(Duel, ADefenderThatEvadesOrGuardsDoesNotCounter) {
    foe.fanji = Response::Guard;
    begin<BeatMC>(hero, foe);
    const auto texts = playOut();
    EXPECT_THAT(texts, ElementsAre("防御\n" + lost(foe)));

    foe.fanji = Response::Evade;
    // put gave the hero a hit rate of 100; at 0 the blow misses.
    hero.mzl = 0;
    begin<BeatMC>(hero, foe);
    EXPECT_THAT(playOut(), ElementsAre("闪避"));
    EXPECT_EQ(hero.hp, hero.t_hp);
}

TEST_F(Duel, AForecastLeavesNoWordInTheNextBlowsText) {
    hero.fanji = Response::Guard;
    // The forecast is made against a guarding hero and the real blow is not, so a leftover 防御
    // would show in the text. Had the forecast taken health, lost(hero) would also exceed the
    // number shown.
    foe.f_beat(hero, false);
    hero.fanji = Response::None;
    begin<BeatMC>(foe, hero);
    const auto texts = playOut();
    EXPECT_THAT(texts, ElementsAre(lost(hero)));
}

// Takes a node's own bounds to the view's coordinates, so that nodes under different parents can
// be compared.
platform::Rect boxInView(const Node& node) { return node.toView()(node.bounds()); }

/// How white the unit's figure is drawn, from 0 to 1.
double whiteness(const Rw& unit) {
    const Clip& motion = unit.MC->clip("mc.mc.pose.motion");
    const platform::Tint tint = motion.tint * motion.children().front()->tint;
    // Reads the added part of the combined tint. A tint that merely multiplies, like the darkened
    // look of a unit that has acted, adds nothing and gives 0.
    return tint.plus.green;
}

TEST_F(Duel, TheStruckFigureFlashesWhenTheBlowLandsAndComesBackToItsLook) {
    const struct {
        Response response;
        int mzl;
        double flash;
    } cases[] = {{Response::None, 100, 0.8}, {Response::Guard, 100, 0.5}, {Response::Evade, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.flash);
        foe.fanji = each.response;
        // Gives the foe the darkened look beforehand, so the test can tell whether the flash
        // restores that look or resets it to plain.
        foe.haveAction = true;
        hero.mzl = each.mzl;
        begin<BeatMC>(hero, foe);
        until(wordsShown);
        EXPECT_GE(whiteness(foe), each.flash);
        // The bound above would accept any flash for the evaded blow, whose least flash is 0; this
        // demands none at all.
        EXPECT_EQ(whiteness(foe) == 0, each.flash == 0);
        game.frames(10);
        EXPECT_EQ(whiteness(foe), 0);
        playOut();
        until([] { return !shown("GetInfo"); }, 60);
        EXPECT_EQ(foe.MC->clip("mc.mc.pose.motion").tint,
                  platform::Tint::multiply(0.62f, 0.62f, 0.72f));
        EXPECT_EQ(whiteness(foe), 0);
        EXPECT_EQ(foe.alpha, 1);
    }
}

TEST_F(Duel, TheWordsStandClearOfTheFigureAndTheImpactAndInTheView) {
    const auto free =
        platform::Rect::between(0, boxInView(Game::MC->child("b_menu")).bottom(), 800, 500);
    for (const int lines : {1, 2, 3}) {
        SCOPED_TRACE(lines);
        foe.fanji = lines == 1 ? Response::None : Response::Guard;
        // The raised strength stays with the hero, so the case of three lines has to come last.
        if (lines == 3) hero.ll = hero.zl = foe.ll + foe.zl + 100;  // Strong enough to be critical.
        begin<BeatMC>(hero, foe);
        until(wordsShown);
        EXPECT_EQ(std::ranges::count(textOf("BeatMC.tt.t"), '\n'), lines - 1);
        for (const int last = scene().frameCount(); scene().frame() < last; game.frames()) {
            const Text& words = scene().field("tt.pop.t");
            // Measures the area that the words take up, not the whole field.
            const auto box = words.toView()(words.layout().used);
            const Point centre = inView(foe.cell());
            const platform::Rect impact{centre.x - 12, centre.y - 12, 24, 24};
            EXPECT_TRUE(box.overlap(boxInView(foe.MC->child("mc"))).empty()) << scene().frame();
            EXPECT_TRUE(box.overlap(impact).empty()) << scene().frame();
            // A box that equals its overlap with the free area lies wholly inside it.
            EXPECT_EQ(box.overlap(free), box) << scene().frame();
        }
        until([this] { return !scene().parent() && !shown("GetInfo"); }, 90);
    }
}

TEST_F(Duel, TheAnswerFitsTheWound) {
    foe.t_hp = 1000;
    // hp is what remains after the blow, out of 1000. No damage gives t_hb even at 100 left. From
    // 800 up the wound is light; at 799 a loss of 41 already gives t_mh, while at 500 a loss of 40
    // is still light and at 499 it is not. Below 200 it is t_hh.
    const struct {
        int hp;
        int damage;
        const std::vector<std::string>& lines;
    } cases[] = {{100, 0, foe.t_hb},  {800, 200, foe.t_lh}, {799, 41, foe.t_mh},
                 {500, 40, foe.t_lh}, {499, 40, foe.t_mh},  {200, 500, foe.t_mh},
                 {199, 10, foe.t_hh}};
    for (const auto& each : cases) {
        foe.hp = each.hp;
        // Compares addresses, because two lists with equal lines would otherwise pass for each
        // other.
        EXPECT_EQ(&BeatMC::linesAfter(foe, each.damage), &each.lines) << each.hp;
    }
}

TEST_F(Duel, HealingAndResupplyHaveNoCutInOrCounter) {
    Rw& healer = put(2, SidePlayer, {12, 5});
    select(healer, "医治");
    hero.hp -= 600;
    begin<BeatMC>(healer, hero);
    EXPECT_EQ(textOf("BeatMC.tt.t"), "医治");
    EXPECT_EQ(Driver::talk(), "");
    EXPECT_EQ(Main::map->alpha, 1);
    EXPECT_THAT(playOut(), ElementsAre("600"));
    EXPECT_TRUE(healer.haveAction);

    Rw& supplier = put(8, SideAlly, {14, 5});
    select(supplier, "补给");
    hero.mp = 0;
    begin<BeatMC>(supplier, hero);
    EXPECT_THAT(playOut(), ElementsAre("装填完毕"));
    EXPECT_EQ(hero.mp, hero.t_mp);
    EXPECT_EQ(Main::zt, BattleIdle);
}

TEST_F(Duel, TheResultGoesToThePlayersUnitThatStruckAndLives) {
    enum Who { Nobody, Hero, Foe };
    // When the foe begins, the hero gets a result only by countering and living, whether or not
    // the foe falls. Without a counter he has not struck, and there is none.
    const struct {
        Who begins;
        bool countered;
        Who falls;
        bool result;
    } cases[] = {
        {Hero, true, Foe, true},   {Hero, true, Hero, false}, {Foe, true, Foe, true},
        {Foe, true, Nobody, true}, {Foe, true, Hero, false},  {Foe, false, Nobody, false},
    };
    // Each case puts its pair in a fresh column, since the survivors of earlier cases stay on the
    // map.
    int col = 2;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Rw& own = put(kSoldier, SidePlayer, {5, col});
        Rw& other = put(kImp, SideEnemy, {6, col++});
        Rw* falling = each.falls == Hero ? &own : each.falls == Foe ? &other : nullptr;
        // With 1 health left, the chosen unit falls to the first blow that hurts it.
        if (falling) falling->hp = 1;
        other.zlp = {0};
        own.fanji = other.fanji = each.countered ? Response::Counter : Response::None;

        begin<BeatMC>(each.begins == Hero ? own : other, each.begins == Hero ? other : own);
        playOut();
        expectViewRestored();
        if (falling) {
            EXPECT_EQ(Main::die_arr.back(), falling);
            EXPECT_FALSE(falling->onDisplay());
        }
        EXPECT_EQ(Main::zt == BattleIdle, !each.result);
        ASSERT_EQ(shown("GetInfo"), each.result);
        ASSERT_EQ(shown("ZLP"), each.falls == Foe);
        if (each.falls == Foe) {
            EXPECT_THAT(textOf("GetInfo.t"), testing::HasSubstr("获得装备"));
            tap("ZLP.ok");
        }
        until([] { return !shown("GetInfo"); }, 60);
    }
}

}  // namespace
