#include "PartyTest.h"
#include "game/rws/CharacterTable.h"

using testing::ElementsAre;

namespace {

constexpr int kGlider = 8;
constexpr int kWarBoots = 12;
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
        for (size_t row = 1; row < unit->wp.size(); ++row) {
            EXPECT_FALSE(unit->wp[row].isSupport() || unit->wp[row].isField());
        }
        for (const auto& lines : {unit->t_hb, unit->t_lh, unit->t_mh, unit->t_hh, unit->t_die}) {
            EXPECT_EQ(lines.size(), 1u);
        }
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
        Rw::leaderJob = c.leader;
        EXPECT_EQ(column(*Rw::create(c.character), &WeaponRow::wpName), c.names);
    }
}

TEST_F(CharacterTest, SortingMovesLevelsWithTheirRowsAndMayReverseTies) {
    const Ref<Rw> unit = Rw::create(kImp);
    unit->wp = {{"A", 1600}, {"B", 1600}, {"C", 1300}};
    unit->wp_lv = {1, 2, 3};
    unit->sortWp();
    EXPECT_THAT(column(*unit, &WeaponRow::wpName), ElementsAre("C", "B", "A"));
    EXPECT_THAT(unit->wp_lv, ElementsAre(3, 2, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(unit->wp_index, ElementsAre(2, 1, 0, 3, 4, 5, 6, 7));
}

TEST_F(CharacterTest, TheGiantKeepsHisUpgradesAndGrowthThroughHisForms) {
    Rw& bear = place(7, SidePlayer);
    bear.level = 5;
    bear.wp_lv[0] = 3;
    *bear.wp[0].wpPower += 3 * Rw::wpp;
    bear.sortWp();

    bear.changeForm(2);
    EXPECT_EQ(bear.id, "墩墩(巨化)");
    EXPECT_EQ(bear.ll, 508);
    EXPECT_THAT(column(bear, &WeaponRow::wpPower), ElementsAre(250, 500));

    bear.rest();
    EXPECT_EQ(bear.id, "墩墩");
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
    EXPECT_TRUE(bear.fly);

    bear.zb[PartUpper] = Rw::kNoItem;
    bear.setValue();
    EXPECT_FALSE(bear.canFly);
}

TEST_F(CharacterTest, TheLadyEvolves) {
    Rw& lady = place(12, SideEnemy);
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
    ASSERT_EQ(singer.t_hp, 8000);
    ASSERT_EQ(singer.speed, 8);

    singer.rest();
    EXPECT_THAT((std::array{singer.hp, singer.mp, singer.jsp, singer.dq, singer.speed, singer.px}),
                ElementsAre(4000, 165, 41, 100, 5, -1));
    EXPECT_EQ(singer.wp[2].wpAmmo->current, 10);
    EXPECT_TRUE(singer.fly);
    EXPECT_FALSE(singer.slotInUse(0));
}

TEST_F(CharacterTest, OnlyFullGaugesFollowTheirMaximum) {
    Rw& imp = place(kImp, SideEnemy);
    imp.zb[PartMiddle] = kEmperorsShield;
    imp.setValue();
    EXPECT_THAT((std::array{imp.hp, imp.mp, imp.hb}), ElementsAre(2900, 160, 115));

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
    EXPECT_FALSE(canFlyWearing(kGlider, kWarBoots));
    EXPECT_TRUE(canFlyWearing(kGlider, Rw::kNoItem));
    imp.fly = false;
    EXPECT_TRUE(canFlyWearing(Rw::kNoItem, kWarBoots));
}

TEST_F(CharacterTest, TheRosterAndItsDoublesWearTheStorage) {
    Rw::t_rw = {Rw::create(1)};
    Equipment::takeCopy(kEmperorsShield).fjxx = {0, 7, 0, 0};
    Rw& twin = place(1, SideEnemy);
    twin.zb = {kGlider, 0, Rw::kNoItem};  // The first is beyond the storage's end.
    twin.setValue();
    EXPECT_EQ(twin.zl, 212);
    EXPECT_EQ(twin.t_mp, 262);
}

TEST_F(CharacterTest, ACopyKeepsItsRollAndTheTemplateGetsANewOne) {
    constexpr auto p = Draws::percent;
    const Draws draws{p(9), p(79), p(10), p(79), p(24), p(35), p(25)};
    EXPECT_THAT(Equipment::takeCopy(kGlider).fjxx, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(draws.made(), 7);
    EXPECT_THAT(Equipment::takeCopy(kGlider).fjxx, ElementsAre(10, 5, 1, 0));
}

}  // namespace
