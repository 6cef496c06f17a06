// The camp's own panel: the roster, upgrades and equipment.

#include "camp/CampTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

using CampPanelTest = CampTest;

TEST_F(CampPanelTest, TheRosterIsRankedAndPaged) {
    toCamp(11);
    const Ref<Rw> last = Rw::t_rw.back();
    // One more point of experience is enough to bring the last unit to the top once "s1" shows the
    // roster anew. The Ref follows the unit itself, not its place in the list.
    ++last->exp;
    tap("s1");
    EXPECT_EQ(textOf("info.b0.id"), last->id);

    tap("info.b_down");
    // The second tap finds no further page and must leave the list on 2/2.
    tap("info.b_down");
    EXPECT_EQ(textOf("info.tf_page"), "2/2");
    EXPECT_EQ(textOf("info.b9.id"), "");
    // Row 1 of the second page is roster index 10 + 1 = 11.
    tap("info.b1");
    EXPECT_THAT(textOf("info.ID"), testing::StartsWith(Rw::t_rw[11]->id));
    tap("info.back");
    EXPECT_EQ(textOf("info.tf_page"), "2/2") << "the list comes back where it was";

    // Ten units fill just one page, so the remembered page 2 no longer exists and the list must
    // fall back to the first.
    Rw::t_rw.resize(10);
    tap("s2");
    EXPECT_EQ(textOf("info.tf_page"), "1/1");
}

TEST_F(CampPanelTest, OnlyTheInformationTabSwitchesViews) {
    toCamp(1);
    open(Info);
    tap("info.info");
    EXPECT_TRUE(shown("info.jsjj"));
    tap("b_change");
    tap("wp.b0");
    EXPECT_FALSE(shown("improveWp")) << "weapons are only looked at here";
    tap("b_change");
    EXPECT_TRUE(shown("info.level"));

    open(Weapons);
    EXPECT_FALSE(shown("b_change"));
}

TEST_F(CampPanelTest, AnUpgradeNeedsMoneyAndLevelAndEndsAtFive) {
    // `red` names the one line that is shown as unmet. It is null both when the upgrade is bought
    // and when the weapon is already at level 5, where nothing is short and the button is still
    // not white.
    struct Case {
        int weaponLevel, unitLevel, money;
        bool bought;
        const char* red;
    };
    toCamp(1);
    Rw& unit = open(Weapons);
    for (const Case& c :
         {Case{0, 1, 3000, true}, Case{0, 1, 2999, false, "money"},
          Case{1, 4, 9000, false, "level"}, Case{1, 5, 9000, true},
          Case{4, 19, 9000, false, "level"}, Case{4, 20, 9000, true}, Case{5, 99, 9000, false}}) {
        SCOPED_TRACE(cat("weapon level ", c.weaponLevel, ", unit level ", c.unitLevel));
        unit.wp_lv[0] = c.weaponLevel;
        unit.level = c.unitLevel;
        Game::money = c.money;
        // The level is forced for each case, but the power keeps what earlier cases bought. The
        // expected value therefore starts from the present power.
        const int power = *unit.wp[0].wpPower + (c.bought ? 200 : 0);
        tap("wp.b0");
        for (const std::string line : {"money", "level"}) {
            // The null check must come first, since a std::string can't be compared with a null
            // pointer.
            EXPECT_EQ(colorOf("improveWp." + line) == colors::kUnmet, c.red && line == c.red);
        }
        EXPECT_EQ(colorOf("improveWp.btn") == colors::kWhite, c.bought);

        tap("improveWp.btn");
        EXPECT_EQ(unit.wp_lv[0], c.weaponLevel + c.bought);
        EXPECT_EQ(unit.wp[0].wpPower, power);
        EXPECT_EQ(Game::money, c.money - (c.bought ? 3000 : 0));
        // The preview shows the power after the next upgrade. Buying from level 4 reaches 5, so
        // its right side turns to dashes.
        EXPECT_EQ(textOf("improveWp.t"),
                  cat(power, " → ", unit.wp_lv[0] == 5 ? "----" : cat(power + 200)));
        tap("improveWp.back");
    }
}

TEST_F(CampPanelTest, FieldsAndResupplyCannotBeUpgradedButHealingCan) {
    toCamp(11);
    int refused = 0;
    int heals = 0;
    for (int member = 0; member < 10; ++member) {
        const WeaponRow& first = open(Weapons, member).wp[0];
        const bool powerless = first.isField() || first.subtype == WeaponSubtype::Supply;
        // The window is not closed in this loop, so opening the next member must remove it;
        // otherwise a powerless weapon after an upgradable one would fail.
        tap("wp.b0");
        EXPECT_EQ(shown("improveWp"), !powerless) << first.wpName;
        refused += powerless;
        heals += first.subtype == WeaponSubtype::Heal;
    }
    // These minimums keep the test from passing on a roster that has no such weapons.
    EXPECT_GE(refused, 2);
    EXPECT_GE(heals, 1);
}

TEST_F(CampPanelTest, AnItemHasOneWearerAndReplacesWhatWasInItsSlot) {
    toCamp(2);
    // Four templates taken eight times give 32 items, with each kind repeating at every fourth
    // index.
    stock({cast::LeatherCap, cast::SmallShield, cast::WarBoots, cast::SteelHelmet}, 8);
    Rw& unit = open(Gear);
    const int bareHp = unit.t_hp;
    for (const int cell : {0, 1, 2}) tapCell(cell);
    EXPECT_THAT(unit.zb, ElementsAre(0, 1, 2));
    EXPECT_EQ(unit.t_hp, bareHp + 250 + 500 + 500);

    tap("zb.b_down");
    // Cell 3 of page 2 is index 28 + 3 = 31, a steel helmet. It pushes the cap at index 0 out of
    // the same slot.
    tapCell(3);
    EXPECT_THAT(unit.zb, ElementsAre(31, 1, 2));
    EXPECT_FALSE(Rw::t_zb[0].jbEquipped);
    EXPECT_EQ(textOf("zb.tf_page"), "1/2");

    game.takeSounds();
    tap("zb.zb2");
    EXPECT_THAT(game.takeSounds(), Contains("装备"));
    EXPECT_THAT(unit.zb, ElementsAre(31, 1, -1));
    EXPECT_EQ(unit.t_hp, bareHp + 500 + 500);

    const Rw& other = open(Gear, 1);
    tapCell(1);
    EXPECT_EQ(textOf("zb_info.id"), cat("战斗小盾牌 (", unit.id, "已装备)"));
    // Cell 1 is still worn by the first unit, so the tap only shows its wearer. Cell 2 was taken
    // off above and is free again.
    tapCell(2);
    EXPECT_THAT(other.zb, ElementsAre(-1, -1, 2));
}

TEST_F(CampPanelTest, TheScoreGoesToThePortal) {
    ScoreKeeper sister;
    toCamp(1);
    Game::setService(&sister);
    Game::t_score = 4200;
    tap("submit");
    open(Gear);
    tap("submit");
    // The keeper is a local object, so the game must let go of its address before the test ends.
    // Two taps on submit, one of them from the gear tab, leave a single entry.
    Game::setService(nullptr);
    EXPECT_THAT(sister.scores, ElementsAre(4200));
}

}  // namespace
