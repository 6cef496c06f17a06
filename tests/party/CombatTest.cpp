/*
 * Checks the combat rules against exact numbers by scripting the luck. For a blow, `duel` prepares
 * two units, a `Draws` object supplies the rolls, `Rw::f_beat` strikes, and the damage, outcome
 * and side effects are compared. `f_beat` works from the hit chance already stored in `mzl`, which
 * `duel` sets by hand and `getMzl` computes. Rolls are consumed in a fixed order, so each script
 * has to list them in that order. The material tests at the end play stage 1 instead of using the
 * bare plain, since drops depend on its plot.
 */
#include "PartyTest.h"
#include "game/plots/Plot.h"
#include "game/rws/Cast.h"
#include "game/table/ZLP.h"

using testing::ElementsAre;

namespace {

constexpr auto p = Draws::percent;
constexpr int kWardField = 0;
constexpr int kAttackField = 1;

using Arrange = std::function<void(Rw& striker, Rw& target)>;

// Returns the modifiers of the cell, not of the unit, so a write stays on the map. Cases do not
// disturb one another because `place` gives each unit a fresh cell.
TerrainMods& ground(const Rw& unit) { return Main::mapArr[unit.cell()].dx.dxMods; }

class CombatTest : public PartyTest {
protected:
    /// An even hit chance of 50, and a plain blow of 2000 that is never critical.
    std::pair<Rw&, Rw&> duel(SideCode strikers = SidePlayer, SideCode targets = SideEnemy) {
        Rw& striker = place(kImp, strikers);
        Rw& target = place(kImp, targets);
        // 1500 × 200 / 100 − 1000 makes the blow of 2000, and equal `ll` on both sides leaves a
        // critical chance of 0.
        striker.wp = {{.wpPower = 1500, .wpHit = 10}};
        striker.ll = target.ll = 200;
        striker.mz = 100;
        striker.mzl = 50;
        target.hb = 160;
        target.fy = 1000;
        target.hp = target.t_hp = 50000;
        return {striker, target};
    }

    static void slay(Rw& striker, Rw& target) {
        // The first roll of 0 hits at the 50 that `duel` stored; the 99s that follow refuse a
        // clone, a critical, a block and a material. With 1 HP left, even the smallest blow of 10
        // kills.
        const Draws hitWithoutMaterial({0}, p(99));
        target.hp = 1;
        striker.f_beat(target);
    }
};

TEST_F(CombatTest, HitChance) {
    // The chances fit 100 + `mz` + `wpHit` − `hb`, so the plain row is 100 + 100 + 10 − 160 = 50.
    // With `mz` at 201 that gives 151, which Evade halves to 75; capping at 100 before halving
    // would give 50. With `mz` at 35 it gives −15, which is raised to 0.
    struct Case {
        const char* what;
        Arrange arrange;
        int chance;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"plain", [](Rw&, Rw&) {}, 50},
        {"ground", [](Rw& s, Rw& t) { ground(s).hit = 10; ground(t).evade = 25; }, 35},
        {"in the air", [](Rw& s, Rw& t) { ground(s).hit = 10; ground(t).evade = 25;
                                          // With both units flying, the same ground that made 35
                                          // no longer counts, and the chance is 50 again.
                                          s.fly = t.fly = true; }, 50},
        {"focused striker", [](Rw& s, Rw&) { s.now_js = {SkillFocus}; }, 80},
        {"focused target", [](Rw&, Rw& t) { t.now_js = {SkillFocus}; }, 20},
        {"halved before the cap", [](Rw& s, Rw& t) { s.mz = 201; t.fanji = Response::Evade; }, 75},
        {"below zero", [](Rw& s, Rw& t) { s.mz = 35; t.fanji = Response::Evade; }, 0},
        {"sure hit", [](Rw& s, Rw& t) { s.now_js = {SkillSureHit}; t.hb = 999; }, 100},
        {"sure dodge wins", [](Rw& s, Rw& t) { s.now_js = {SkillSureHit};
                                               t.now_js = {SkillSureDodge}; }, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The pair holds references, so `const` does not stop a case from altering the units
        // themselves.
        const auto [striker, target] = duel();
        c.arrange(striker, target);
        EXPECT_EQ(striker.getMzl(target), c.chance) << c.what;
        // The chance must be stored as well as returned, because `f_beat` reads the stored one.
        EXPECT_EQ(striker.mzl, c.chance);
    }
}

TEST_F(CombatTest, DamagePassesEachDefenceInTurn) {
    const auto [striker, target] = duel();
    // Each forecast leaves HP alone, so the defences pile up on one target: 2000 less 15% is 1700,
    // halved is 850, less 3 × 200 is 250, halved is 125. The order matters: absorbing before the
    // iron wall would give (1700 − 600) / 2 = 550.
    EXPECT_EQ(striker.f_beat(target, false), 2000);
    ground(target).defence = 15;
    EXPECT_EQ(striker.f_beat(target, false), 1700);
    target.now_js = {SkillIronWall};
    EXPECT_EQ(striker.f_beat(target, false), 850);
    target.xishou = 3;
    EXPECT_EQ(striker.f_beat(target, false), 250);
    target.fanji = Response::Guard;
    EXPECT_EQ(striker.f_beat(target, false), 125);
    // Even a forecast writes the outcome to the target.
    EXPECT_EQ(target.tx, HitGuarded);
}

TEST_F(CombatTest, Blows) {
    struct Case {
        const char* what;
        Arrange arrange;
        // Rolls left out are 0, the luckiest value, so an effect with any chance above 0 takes
        // place.
        std::array<int, 4> rolls;  ///< 0..99: to hit, for a clone, to be critical, to block.
        int damage;
        HitOutcome outcome = HitNone;
    };
    const Arrange plain = [](Rw&, Rw&) {};
    // Each point is worth 5%, here as for blocking: 3 points make 15, so a roll of 14 succeeds and
    // 15 fails.
    const Arrange clones = [](Rw&, Rw& t) { t.fenshen = 3; };
    // The critical chance is the lead in `ll`: 200 − 180 = 20, so 19 is critical and 20 is not.
    const Arrange stronger = [](Rw&, Rw& t) { t.ll = 180; };
    const Arrange blocks = [](Rw&, Rw& t) { t.didang = 3; };
    // clang-format off
    const std::vector<Case> cases{
        {"just hits", plain, {49}, 2000},
        {"just misses", plain, {50}, 0, HitMissed},
        {"no chance", [](Rw& s, Rw&) { s.mzl = 0; }, {}, 0, HitMissed},
        {"clone", clones, {0, 14}, 0, HitCloneDodge},
        {"no clone", clones, {0, 15}, 2000},
        {"sure hit", [](Rw& s, Rw& t) { s.now_js = {SkillSureHit}; t.fenshen = 20; }, {}, 2000},
        {"critical", stronger, {0, 0, 19}, 3000, HitCritical},
        {"not critical", stronger, {0, 0, 20}, 2000},
        {"critical, absorbed", [](Rw&, Rw& t) { t.ll = 0; t.xishou = 1; }, {}, 2800, HitAbsorbed},
        {"block", blocks, {0, 0, 0, 14}, 1000, HitBlocked},
        {"no block", blocks, {0, 0, 0, 15}, 2000},
        {"block or guard", [](Rw&, Rw& t) { t.didang = 1; t.fanji = Response::Guard; },
         {}, 1000, HitBlocked},
        {"magic, with a ring", [](Rw& s, Rw&) { s.wp[0].wpKind = WeaponKind::Magic; s.zb[1] = 4; },
         {}, 2040},
        {"morale", [](Rw& s, Rw& t) { s.dq = 150; t.dq = 125; }, {}, 3250},
        {"broken", [](Rw&, Rw& t) { t.now_js = {SkillBreak}; }, {}, 2666},
        {"rage", [](Rw& s, Rw&) { s.now_js = {SkillRage}; }, {}, 4000},
        {"soul, not rage", [](Rw& s, Rw&) { s.now_js = {SkillRage, SkillSoul}; }, {}, 6000},
        {"attack field", [](Rw& s, Rw&) { Main::mu[s.cell()] = kAttackField; }, {}, 2400},
        {"foe in a ward", [](Rw&, Rw& t) { Main::mu[t.cell()] = kWardField; }, {}, 2000},
        {"ally in a ward", [](Rw&, Rw& t) { Main::mu[t.cell()] = kWardField;
                                            // A ward shelters the player's camp but not the foe:
                                            // 2000 / 1.2 is cut to 1666.
                                            t.zu_name = SideAlly; }, {}, 1666},
        {"floor", [](Rw&, Rw& t) { t.fy = 9000; }, {}, 10},
        {"cancelled", [](Rw&, Rw& t) { t.fy = 2500; t.dixiao = 1; }, {}, 0, HitCancelled},
        {"too big to cancel", [](Rw&, Rw& t) { t.fy = 2400; t.dixiao = 1; }, {}, 600, HitCancelled},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [striker, target] = duel();
        c.arrange(striker, target);
        const Draws draws{p(c.rolls[0]), p(c.rolls[1]), p(c.rolls[2]), p(c.rolls[3])};
        EXPECT_EQ(striker.f_beat(target), c.damage);
        EXPECT_EQ(target.hp, target.t_hp - c.damage);
        EXPECT_EQ(target.tx, c.outcome);
        const bool escaped = c.outcome == HitMissed || c.outcome == HitCloneDodge;
        // The clone roll is made even when the blow has already missed, so an escape uses two
        // rolls and a landed blow four.
        EXPECT_EQ(draws.made(), escaped ? 2 : 4);
        // A landed blow earns 4 even when its damage is cancelled to 0.
        EXPECT_EQ(striker.exp, escaped ? 0 : 4);
    }
}

TEST_F(CombatTest, AForecastDrawsButHeedsNoLuckAndChangesNothing) {
    const auto [striker, target] = duel();
    // With rolls of 0 these values would make a real blow miss, turn critical, meet a clone and be
    // blocked; the forecast must still say 2000.
    striker.mzl = target.ll = 0;
    target.fenshen = target.didang = 20;
    // Discards sounds left from the setup, so that the check below hears only the forecast.
    game.takeSounds();
    const Draws draws({}, 0);
    EXPECT_EQ(striker.f_beat(target, false), 2000);
    EXPECT_EQ(draws.made(), 4);
    EXPECT_THAT((std::array{target.hp, target.dq, striker.exp}), ElementsAre(50000, 100, 0));
    EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
}

TEST_F(CombatTest, AKillStirsBothSides) {
    Rw& friendly = place(kImp, SidePlayer);
    Rw& hostile = place(kImp, SideEnemy);
    Rw& ally = place(kImp, SideAlly);
    const auto [striker, target] = duel();
    slay(striker, target);
    EXPECT_EQ(target.zt, UnitDead);
    // All start at 100. The striker gains 4 and the others on both warring sides 1, while the ally
    // gains nothing.
    EXPECT_THAT((std::array{target.hp, striker.dq, friendly.dq, hostile.dq, ally.dq}),
                ElementsAre(0, 104, 101, 101, 100));

    // A whole-range weapon brings its striker only 1 for the kill, and 150 is the ceiling for a
    // bystander's gain.
    striker.weapon().wpMap.kind = WeaponShape::WholeRange;
    friendly.dq = 150;
    slay(striker, hostile);
    EXPECT_THAT((std::array{striker.dq, friendly.dq}), ElementsAre(105, 150));
}

TEST_F(CombatTest, OnlyThePlayersKillsPay) {
    struct Case {
        SideCode strikers, targets;
        int sideStage;
        std::vector<SkillId> skills;
        std::array<int, 4> moneyItemsKillsLosses;
    };
    for (const Case& c : std::vector<Case>{
             {SidePlayer, SideEnemy, 0, {}, {1500, 2, 1, 0}},
             {SidePlayer, SideThird, 0, {SkillLuck}, {3000, 2, 1, 0}},
             {SidePlayer, SideEnemy, 2, {}, {0, 2, 1, 0}},
             {SidePlayer, SideEnemy, 11, {}, {1500, 2, 1, 0}},
             {SideAlly, SideEnemy, 0, {}, {0, 0, 0, 0}},
             {SideEnemy, SidePlayer, 0, {}, {0, 0, 0, 1}},
         }) {
        Game::fb = c.sideStage != 0;
        Game::gameStage = c.sideStage;
        // These statics outlive a case, so without the reset the sums would run on into the next
        // one.
        Game::money = Game::kill = Game::die = 0;
        Rw::t_zb = ZLP::zb = {};
        const auto [striker, target] = duel(c.strikers, c.targets);
        striker.now_js = c.skills;
        target.boss = 3;
        target.zlp = {4, 4};
        slay(striker, target);
        const int items = static_cast<int>(Rw::t_zb.size());
        EXPECT_EQ((std::array{Game::money, items, Game::kill, Game::die}), c.moneyItemsKillsLosses);
        EXPECT_EQ(ZLP::zb.size(), Rw::t_zb.size());
        // Experience, unlike money and items, goes to a striker of any side.
        EXPECT_EQ(striker.exp, 20);
    }
}

TEST_F(CombatTest, Experience) {
    struct Case {
        int level, exp, targetLevel;
        std::vector<SkillId> skills;
        int levelAfter, expAfter;
    };
    // A kill at equal level earns 20, doubled by Effort, and a target 20 levels higher earns no
    // more: 90 + 40 = 130 becomes level 2 with 30 left over. A target 10 levels lower earns
    // nothing.
    for (const Case& c : std::vector<Case>{
             {20, 5, 10, {}, 20, 5},
             {7, 0, 7, {SkillEffort}, 7, 40},
             {1, 80, 1, {}, 2, 0},
             {1, 90, 21, {SkillEffort}, 2, 30},
         }) {
        const auto [striker, target] = duel();
        striker.level = c.level;
        striker.exp = c.exp;
        striker.now_js = c.skills;
        target.level = c.targetLevel;
        slay(striker, target);
        EXPECT_EQ(std::pair(striker.level, striker.exp), std::pair(c.levelAfter, c.expAfter));
        // Level 2 recomputes and refills HP: 62 × 20 × 2 = 2480. The other rows set the level
        // without recomputing, so they keep the 2400 of level 1.
        EXPECT_EQ(striker.hp, c.levelAfter == 2 ? 2480 : 2400);
    }
}

TEST_F(CombatTest, RemovingTheFallenKeepsTheActingSidesPlace) {
    Main::turn = SideEnemy;
    struct Case {
        SideCode side;
        bool acted;
        int next;
    };
    // Only a fallen unit that belongs to the acting side and has already acted pulls the index
    // back, from 3 to 2.
    for (const Case c : {Case{SideEnemy, true, 2}, {SideEnemy, false, 3}, {SidePlayer, true, 3}}) {
        Main::now_mc = 3;
        Rw& unit = place(kImp, c.side);
        unit.haveAction = c.acted;
        unit.f_die();
        EXPECT_EQ(Main::now_mc, c.next);
        EXPECT_TRUE(Main::side(c.side).empty());
        // The list of the dead keeps the unit alive, so `unit` is still valid after it leaves its
        // side.
        EXPECT_EQ(Main::die_arr.back().get(), &unit);
        EXPECT_EQ(Main::occupant(unit.cell()), SideNone);
        EXPECT_FALSE(unit.onDisplay());
    }
}

TEST_F(CombatTest, SupportEarnsExperienceOnlyWhereItIsNeeded) {
    Rw& healer = place(2, SidePlayer);
    Rw& gunner = place(4, SidePlayer);
    healer.zl = 150;
    gunner.hp -= 2100;
    // 1000 × 150 / 100 heals 1500 of the 2100 lost, then the 600 that remain, then nothing. Only
    // the two useful heals earn 4 each.
    EXPECT_EQ(healer.f_yizhi(gunner), 1500);
    EXPECT_EQ(healer.f_yizhi(gunner), 600);
    EXPECT_EQ(healer.f_yizhi(gunner), 0);
    EXPECT_EQ(healer.exp, 8);

    Rw& supplier = place(8, SidePlayer);
    gunner.sub_ammo_mp();
    supplier.f_buji(gunner);
    // A single missing point is enough for the second supply to earn; the third finds nothing to
    // fill.
    --gunner.mp;
    supplier.f_buji(gunner);
    supplier.f_buji(gunner);
    EXPECT_EQ(supplier.exp, 8);
}

TEST_F(CombatTest, AWeaponNeedsItsAmmunitionPpAndMorale) {
    Rw& unit = place(kImp, SideEnemy);
    unit.wp = {{.wpAmmo = Ammo{1, 8}, .wpPp = 50, .wpDq = 110}};
    unit.dq = 109;
    EXPECT_FALSE(unit.canAfford(unit.weapon()));
    unit.dq = 110;
    unit.mp = 49;
    EXPECT_FALSE(unit.canAfford(unit.weapon()));
    unit.mp = 100;
    EXPECT_TRUE(unit.canAfford(unit.weapon()));
    unit.sub_ammo_mp();
    EXPECT_EQ(unit.mp, 50);
    // 50 PP and 110 morale still suffice, so it is the spent round that refuses the weapon.
    EXPECT_FALSE(unit.canAfford(unit.weapon()));
}

using MaterialDropTest = GameTest;

TEST_F(MaterialDropTest, FollowsTheStagesThresholdsAndIsLikelierInSideStages) {
    toBattle(1);
    // Running thresholds: a roll below 40 gives the first kind, below 70 the second, and so on.
    Main::plot().gcl = {40, 70, 90, 100};
    Rw& striker = *Main::p_arr[0];
    striker.now_w = 0;
    striker.mzl = 100;
    const auto killWith = [&striker](int dropRoll, int kindRoll) {
        const Draws draws{p(0), p(99), p(99), p(99), p(dropRoll), p(kindRoll)};
        Rw& target = *Main::mc_arr[0];
        target.hp = 1;
        // Carried items would draw rolls of their own between the block and the drop.
        target.zlp.clear();
        striker.f_beat(target);
    };
    killWith(9, 39);
    killWith(9, 70);
    killWith(10, 40);
    Game::fb = true;
    killWith(19, 99);
    killWith(20, 40);
    // Drops need a roll below 10, or below 20 in a side stage. Both refused kills carried a kind
    // roll of 40, so a wrong drop would show in the second place.
    EXPECT_THAT(ZLP::cl, ElementsAre(1, 0, 1, 1));
    EXPECT_EQ(Produce::cl[2].clCount, 1);
}

TEST_F(MaterialDropTest, ALootListGathersAKillsAndABoxsFinds) {
    toBattle(1);
    Rw& striker = *Main::p_arr[0];
    Rw& target = *Main::mc_arr[0];
    striker.now_w = 0;
    striker.mzl = 100;
    target.hp = 1;
    target.zlp = {cast::EmperorShield, cast::EmperorShield};
    {
        // To hit, for a clone, to be critical, to block; four for each copy's new extras; then
        // the material and its kind.
        const Draws hitAndDropWood{p(0),  p(99), p(99), p(99), p(99), p(99), p(99),
                                   p(99), p(99), p(99), p(99), p(99), p(0),  p(0)};
        striker.f_beat(target);
    }
    Main::player = &striker;
    Main::plot().box = {{.boxCell = striker.cell(), .boxDj = std::vector{Plot::kKeyItem}}};
    Main::plot().getBox();

    // Opening the box must add to what the kill left in the list, not replace it.
    EXPECT_EQ(ZLP::zb.size(), 2u);
    EXPECT_THAT(ZLP::cl, ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(ZLP::dj, ElementsAre(std::pair(Plot::kKeyItem, 1)));
    EXPECT_EQ(Main::plot().key, 1);
}

}  // namespace
