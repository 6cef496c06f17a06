/*
 * Creates characters from their table rows and checks their values, weapons, forms, equipment and
 * texts. Most tests follow one pattern: place a unit, change its fields, then call setValue,
 * changeForm or rest and compare the outcome with fixed numbers. Writing to a field such as zb has
 * no effect on derived values until setValue runs, so the order of those calls matters. The last
 * two tests go over the profile and line tables and count distinct texts to prove which characters
 * share them.
 */
#include <set>

#include "PartyTest.h"
#include "game/rws/CharacterTable.h"
#include "game/rws/CharacterText.h"
#include "platform/Strings.h"

using testing::ElementsAre;

namespace {

// These three are template ids. A unit outside the roster wears templates by id, whereas the
// roster and its doubles read the same slots as positions in the storage.
constexpr int kGlider = 8;
constexpr int kWarBoots = 12;
// Worth 500 health and 50 mp on the imp: 2900 and 160 with it, 2400 and 110 without.
constexpr int kEmperorsShield = 15;

class CharacterTest : public PartyTest {};

TEST_F(CharacterTest, StartsFullWithTheValuesOfItsRow) {
    struct Case {
        int character, level, hp, mp, jsp, hit, evasion, defence, magicDefence;
    };
    for (const Case& c : std::vector<Case>{
             {0, 1, 3000, 140, 35, 188, 229, 800, 140},
             {1, 1, 2600, 205, 51, 224, 149, 500, 205},
             {11, 14, 3120, 206, 97, 173, 213, 780, 206},
             {13, 1, 17000, 220, 55, 273, 297, 900, 220},
             {17, 1, 17500, 170, 42, 247, 82, 850, 170},
             {19, 1, 3000, 170, 42, 187, 187, 550, 850},
         }) {
        const Ref<Rw> u = Rw::create(c.character);
        EXPECT_THAT(
            (std::array{u->level, u->hp, u->mp, u->jsp, u->mz, u->hb, u->fy, u->md}),
            ElementsAre(c.level, c.hp, c.mp, c.jsp, c.hit, c.evasion, c.defence, c.magicDefence))
            << u->id;
        EXPECT_THAT((std::array{u->t_hp, u->t_mp, u->t_jsp}), ElementsAre(c.hp, c.mp, c.jsp));
    }
}

TEST_F(CharacterTest, EveryCharacterIsComplete) {
    ASSERT_EQ(Game::rwjj.size(), Rw::kCharacters);
    for (int index = 0; index < Rw::kCharacters; ++index) {
        const Ref<Rw> unit = Rw::create(index);
        SCOPED_TRACE(unit->id);
        EXPECT_EQ(unit->index, index);
        EXPECT_GE(unit->wp.size(), 2u);
        // Starts at 1 because a support or field weapon may stand in the first row, and there
        // alone.
        for (size_t row = 1; row < unit->wp.size(); ++row) {
            EXPECT_FALSE(unit->wp[row].isSupport() || unit->wp[row].isField());
        }
        for (const auto& lines : {unit->t_hb, unit->t_lh, unit->t_mh, unit->t_hh, unit->t_die}) {
            EXPECT_EQ(lines.size(), 1u);
        }
        // A character whose dying line is 「……」 is a silent one and has a single t_zd line; the
        // others have two.
        EXPECT_EQ(unit->t_zd.size(), unit->t_die[0] == "……" ? 1u : 2u);
    }
}

TEST_F(CharacterTest, WeaponsStandInTheOrderThatTheExchangeSortLeaves) {
    struct Case {
        int character;
        Job leader;
        std::vector<std::string> names;
    };
    for (const Case& c : std::vector<Case>{
             {0, Guardian, {"盾击", "振荡波"}},
             {0, Priest, {"医治", "挥击", "雷神杖"}},
             {9, Warrior, {"防御法阵", "格斗", "毒气弹", "毒雾", "僵尸触手"}},
             {16, Warrior, {"虫洞", "虫洞MAX", "触手"}},
             {34, Warrior, {"冲锋枪", "榴弹炮", "格斗"}},
         }) {
        // Has to be set before create, since the leader's weapons depend on the job.
        Rw::leaderJob = c.leader;
        EXPECT_EQ(column(*Rw::create(c.character), &WeaponRow::wpName), c.names);
    }
}

TEST_F(CharacterTest, SortingMovesLevelsWithTheirRowsAndMayReverseTies) {
    using enum WeaponKind;
    // Its power of 800 is above B's 500, yet it is expected to stay first: a support weapon is not
    // sorted by power, and neither is a field one.
    const WeaponRow heal{.wpName = "H", .wpPower = 800, .wpKind = Support};
    const WeaponRow field{.wpName = "F", .wpKind = Field};
    struct Case {
        std::vector<WeaponRow> rows;
        std::vector<std::string> sorted;
        std::vector<int> pushedAt;
    };
    // pushedAt gives each sorted row's former position. Powers 2200, 1300, 1500 come out as B, C,
    // A, from positions 1, 2, 0. In the tie, swapping A with C puts C first and leaves B ahead of
    // A, though A came before B.
    for (const Case& c : std::vector<Case>{
             {{{"A", 2200}, {"B", 1300}, {"C", 1500}}, {"B", "C", "A"}, {1, 2, 0}},
             {{{"A", 1600}, {"B", 1600}, {"C", 1300}}, {"C", "B", "A"}, {2, 1, 0}},
             {{heal, {"A", 1300}, {"B", 500}}, {"H", "B", "A"}, {0, 2, 1}},
             {{field, {"A", 1300}, {"B", 500}}, {"F", "B", "A"}, {0, 2, 1}},
         }) {
        const Ref<Rw> unit = Rw::create(kImp);
        unit->wp = c.rows;
        unit->wp_lv = {10, 11, 12};
        unit->sortWp();
        EXPECT_EQ(column(*unit, &WeaponRow::wpName), c.sorted);
        for (size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(unit->wp_index[row], c.pushedAt[row]);
            // Levels began as 10, 11, 12 by position, so 10 plus the former position is the level
            // that belongs to the row: B from position 1 must carry 11.
            EXPECT_EQ(unit->wp_lv[row], 10 + c.pushedAt[row]) << "the level goes with its row";
        }
    }
}

TEST_F(CharacterTest, TheGiantKeepsHisUpgradesAndGrowthThroughHisForms) {
    Rw& bear = place(7, SidePlayer);
    bear.level = 5;
    bear.wp_lv[0] = 3;
    *bear.wp[0].wpPower += 3 * Rw::wpp;
    // The upgraded row is now the strongest and leaves the front, taking its level along; that is
    // why the 3 is expected at position 2 in the end.
    bear.sortWp();

    bear.changeForm(2);
    EXPECT_EQ(bear.id, "墩墩(巨化)");
    EXPECT_EQ(bear.ll, 508);
    // The second form has two weapons of its own; the first form's upgraded rows are out of sight
    // until rest brings them back.
    EXPECT_THAT(column(bear, &WeaponRow::wpPower), ElementsAre(250, 500));

    bear.rest();
    EXPECT_EQ(bear.id, "墩墩");
    // The second form's extra 300 is gone again: 508 - 300 = 208.
    EXPECT_EQ(bear.ll, 208);
    EXPECT_THAT(column(bear, &WeaponRow::wpPower), ElementsAre(1600, 1600, 1900));
    EXPECT_THAT(bear.wp_lv, ElementsAre(0, 0, 3, 0, 0, 0, 0, 0));
}

TEST_F(CharacterTest, ChangingFormDoesNotMakeAGlidersFlightHisOwn) {
    Rw& bear = place(7, SidePlayer);
    bear.zb[PartUpper] = kGlider;
    bear.setValue();
    bear.changeForm(2);
    bear.rest();
    // He flies because the glider is still worn.
    EXPECT_TRUE(bear.fly);

    bear.zb[PartUpper] = Rw::kNoItem;
    bear.setValue();
    // Would be true if the change of form had recorded the borrowed flight as his own.
    EXPECT_FALSE(bear.canFly);
}

TEST_F(CharacterTest, TheLadyEvolves) {
    Rw& lady = place(12, SideEnemy);
    // Emptied first, so that the 180 below shows that evolving refills it.
    lady.mp = 0;
    lady.changeForm(2);
    EXPECT_TRUE(lady.fly);
    EXPECT_THAT((std::array{lady.hp, lady.mp, lady.dq}), ElementsAre(25200, 180, 150));
    EXPECT_EQ(lady.wp[1].wpRange.max, 8);
    EXPECT_THAT(lady.t_zd, ElementsAre("……"));

    lady.level = 11;
    lady.setValue();
    lady.init(false);
    EXPECT_EQ(lady.ll, 200) << "her growth is not counted twice";
}

TEST_F(CharacterTest, RestRestoresEverythingAndLiftsTheCurse) {
    Rw& singer = place(3, SideEnemy);
    singer.hp = singer.mp = singer.jsp = singer.wp[2].wpAmmo->current = 0;
    singer.dq = 140;
    singer.fly = false;
    singer.now_js = {SkillHaste};
    singer.b_js = {true};
    singer.setValue();
    // Makes sure that the skill and the occupied slot took hold; otherwise the 4000 and the 5
    // after the rest would prove nothing.
    ASSERT_EQ(singer.t_hp, 8000);
    ASSERT_EQ(singer.speed, 8);

    singer.rest();
    EXPECT_THAT((std::array{singer.hp, singer.mp, singer.jsp, singer.dq, singer.speed, singer.px}),
                ElementsAre(4000, 165, 41, 100, 5, -1));
    EXPECT_EQ(singer.wp[2].wpAmmo->current, 10);
    EXPECT_TRUE(singer.fly);
    // Slot 0 was occupied through b_js above, and the rest has to free it.
    EXPECT_FALSE(singer.slotInUse(0));
}

TEST_F(CharacterTest, OnlyFullGaugesFollowTheirMaximum) {
    Rw& imp = place(kImp, SideEnemy);
    imp.zb[PartMiddle] = kEmperorsShield;
    imp.setValue();
    EXPECT_THAT((std::array{imp.hp, imp.mp, imp.hb}), ElementsAre(2900, 160, 115));

    // One point short of full is enough to uncouple health from its maximum. When the shield goes,
    // hp stays at 2899 although t_hp falls to 2400, while mp, still full, drops with its maximum
    // to 110.
    --imp.hp;
    imp.zb[PartMiddle] = Rw::kNoItem;
    imp.setValue();
    EXPECT_THAT((std::array{imp.hp, imp.t_hp, imp.mp}), ElementsAre(2899, 2400, 110));
}

TEST_F(CharacterTest, EquipmentDecidesFlightUnlessTheFlierHasLanded) {
    Rw& imp = place(kImp, SideEnemy);
    const auto canFlyWearing = [&imp](int upper, int lower) {
        imp.zb = {upper, Rw::kNoItem, lower};
        imp.setValue();
        return imp.canFly;
    };
    // The boots cancel the flight that the glider gives.
    EXPECT_FALSE(canFlyWearing(kGlider, kWarBoots));
    EXPECT_TRUE(canFlyWearing(kGlider, Rw::kNoItem));
    // The order of these checks matters. The check above left the imp able to fly; once it has
    // landed, setValue keeps canFly as it was, even with the glider off and the boots on.
    imp.fly = false;
    EXPECT_TRUE(canFlyWearing(Rw::kNoItem, kWarBoots));
}

TEST_F(CharacterTest, TheRosterAndItsDoublesWearTheStorage) {
    // With character 1 in the roster, the enemy twin of the same character counts as its double
    // and looks its slots up in the storage.
    Rw::t_rw = {Rw::create(1)};
    Equipment::takeCopy(kEmperorsShield).fjxx = {0, 7, 0, 0};
    Rw& twin = place(1, SideEnemy);
    twin.zb = {kGlider, 0, Rw::kNoItem};  // The first is beyond the storage's end.
    twin.setValue();
    EXPECT_EQ(twin.zl, 212);
    // 205 of the character's own, 50 from the shield and 7 from the copy's roll make 262.
    EXPECT_EQ(twin.t_mp, 262);
}

TEST_F(CharacterTest, ACopyKeepsItsRollAndTheTemplateGetsANewOne) {
    constexpr auto p = Draws::percent;
    // The script holds exactly the draws that one roll makes, and the first takeCopy uses up all
    // seven.
    const Draws draws{p(9), p(79), p(10), p(79), p(24), p(35), p(25)};
    EXPECT_THAT(Equipment::takeCopy(kGlider).fjxx, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(draws.made(), 7);
    // This copy gets the values rolled during the first call: a roll goes to the template and is
    // handed over with the next copy.
    EXPECT_THAT(Equipment::takeCopy(kGlider).fjxx, ElementsAre(10, 5, 1, 0));
}

TEST_F(CharacterTest, ProfilesHaveTheirLengthsAndShareOnlyWhereTheyShould) {
    // Counts characters, not bytes: a Chinese character usually takes three bytes in UTF-8.
    const auto length = [](const std::string& text) { return platform::decodeUtf8(text).size(); };
    const auto sameFor = [](const std::vector<int>& characters, std::string Profile::*text) {
        for (const int character : characters) {
            EXPECT_EQ(Game::rwjj.at(character).*text, Game::rwjj.at(characters[0]).*text)
                << character;
        }
    };
    std::set<std::string> profiles, personalities, origins;
    for (const Profile& row : Game::rwjj) {
        EXPECT_THAT(length(row.profile), testing::AllOf(testing::Ge(15u), testing::Le(66u)));
        EXPECT_THAT(length(row.personality), testing::AllOf(testing::Ge(9u), testing::Le(19u)));
        EXPECT_THAT(length(row.origin), testing::AllOf(testing::Ge(7u), testing::Le(19u)));
        for (const std::string* text : {&row.profile, &row.personality, &row.origin}) {
            EXPECT_EQ(text->find('\n'), std::string::npos);
        }
        profiles.insert(row.profile);
        personalities.insert(row.personality);
        origins.insert(row.origin);
    }
    sameFor({20, 21, 22}, &Profile::profile);
    sameFor({25, 26, 28, 29, 36, 37, 38, 39}, &Profile::personality);
    sameFor({30, 31, 32}, &Profile::personality);
    sameFor({33, 34, 35, 40}, &Profile::personality);
    // Character 5 and the sixteen from 25 to 40 make seventeen with one origin, which takes 16 off
    // the count of distinct origins.
    std::vector<int> ownCreations{5};
    for (int character = 25; character <= 40; ++character) ownCreations.push_back(character);
    sameFor(ownCreations, &Profile::origin);
    // Apart from those groups every text is a character's own: 魔王 speaks for himself.
    EXPECT_EQ(profiles.size(), 41u - 2);
    // A group of n that shares a text adds one entry instead of n, so groups of eight, three and
    // four take off 7, 2 and 3, leaving 29. Any further sharing would make the set smaller.
    EXPECT_EQ(personalities.size(), 41u - 7 - 2 - 3);
    EXPECT_EQ(origins.size(), 41u - 16);
}

TEST_F(CharacterTest, KindredFoesShareTheirLinesAndTheSilentSayNothing) {
    const auto linesOf = [](int character) {
        const CharacterText& text = CharacterText::all().at(character);
        return std::vector{text.t_zd, text.t_hb, text.t_lh, text.t_mh, text.t_hh, text.t_die};
    };
    std::set<std::vector<std::vector<std::string>>> distinct;
    for (int character = 0; character < Rw::kCharacters; ++character) {
        distinct.insert(linesOf(character));
    }
    for (const int character : {28, 29, 36, 37, 38, 39}) {
        // The 6 is the number of lists that linesOf gathers, each holding the one silent line.
        EXPECT_EQ(linesOf(character), std::vector(6, std::vector<std::string>{"……"}));
    }
    for (const auto& kin : {std::vector{25, 26, 27}, {30, 31, 32}, {33, 34, 35, 40}}) {
        for (const int character : kin) EXPECT_EQ(linesOf(character), linesOf(kin[0]));
    }
    // The six silent characters collapse into one entry, hence - 6 + 1; the kin groups of three,
    // three and four lose 2, 2 and 3. That leaves 29 distinct sets of lines.
    EXPECT_EQ(distinct.size(), 41u - 6 + 1 - 2 - 2 - 3);
}

}  // namespace
