/*
 * Saves battles, loads them again and expects nothing to have changed. `RoundTrip` compares the
 * slot as JSON and, since a record does not hold everything, also the values that units work out
 * for themselves. Single tests prepare states that are easily lost, such as second forms, spent
 * ammunition or a page of a dungeon. The parameterized suites at the end repeat the comparison
 * over story and side stages, some with fallen units or in later rounds.
 */
#include "game/plots/Plot.h"
#include "game/table/Tips.h"
#include "save/SaveTest.h"

namespace {

class RoundTrip : public SaveTest {
protected:
    /// Saves and loads, three times over, and expects the same slot each time, and of every unit
    /// what a record leaves out.
    void expectUnchangedByLoads() {
        // Taken once, before the loop, so that a small drift which adds up from load to load shows
        // against the first state.
        const Json before = slotNow();
        const Json derived = derivedValues();
        for (int loads = 1; loads <= 3; ++loads) {
            SCOPED_TRACE(cat("load ", loads));
            load(slotNow());
            EXPECT_SAME_SLOT(before, slotNow());
            EXPECT_SAME_SLOT(derived, derivedValues());
        }
    }

    /// The fight goes on by itself, with its deaths, events and changes of orders, and each of the
    /// next three rounds is saved and loaded as it begins.
    void expectUnchangedByLoadsInLaterRounds() {
        // Must be called in round 1. The loop checks rounds 2, 3 and 4, and stops early if the
        // battle ends.
        int round = 1;
        while (round < 4) {
            make<Tips>(Tips::AutoBattle);
            tap("Tips.tt");
            proceedUntil([] { return playersMove() || Game::zt != SceneBattle; });
            if (Game::zt != SceneBattle) break;
            ASSERT_EQ(Main::round, ++round);
            SCOPED_TRACE(cat("round ", round));
            expectUnchangedByLoads();
        }
        // A battle that ends on the way to round 4 leaves 3 here and passes. One that ends on the
        // way to round 3 leaves 2 and fails, as too little was compared.
        EXPECT_GE(round, 3);
    }

    /// An enemy falls, and one of the party unless the leader walks a dungeon alone.
    static void loseOneOfEach() {
        // Counts from the number already fallen, so it also works in a stage that has some. It
        // takes the last unit of each list.
        const size_t fallen = Main::die_arr.size();
        Main::mc_arr.back()->f_die();
        if (!Game::mota) Main::p_arr.back()->f_die();
        ASSERT_EQ(Main::die_arr.size(), fallen + (Game::mota ? 1 : 2));
    }

    // None of these values is among the keys of a unit's record, so comparing slots alone would
    // miss a load that works them out differently. Units are compared in the order of `everyone`,
    // which must therefore survive a load too.
    static Json derivedValues() {
        Json units;
        for (const Ref<Rw>& u : Main::everyone()) {
            units.push_back({u->id, u->t_hp, u->t_mp, u->t_jsp, u->ll, u->zl, u->mz, u->hb, u->fy,
                             u->md, u->speed, u->zyj, u->base_ll, u->base_fly, u->t_die});
        }
        return units;
    }
};

// Joins the keys in the order they are stored, so the format test fixes their order as well as
// their names.
std::string keysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.items()) keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

// Compares with literal text, so a renamed, moved or added key fails here even when writer and
// reader still agree with each other.
TEST_F(RoundTrip, TheFormatIsFixed) {
    toTitle();
    EXPECT_EQ(slotNow()["t_aim"].dump(), R"(["",""])");
    EXPECT_FALSE(slotNow().contains("t_box"));

    toBattle(2, /*job=*/4);
    Plot::aim_done[2] = {-3, 0, 2};
    const Json slot = slotNow();
    EXPECT_EQ(keysOf(slot),
              "ss b_d saved t_round t_kill t_die t_loaded t_score kill die score num sendRw "
              "nowStage nowStageName gameStageName gameStage fb mota xzc money round t_aim t_page "
              "nowPage re shuode box t_box lock key all_zb t_zb leaderJob cl em_lv em_rcq aim "
              "aim_done round_done FB_aim_done FB_round_done XZC_aim_done XZC_round_done pl_index "
              "s_dm sp_arr t_rw pl mc pp mmc die_arr");
    EXPECT_EQ(
        keysOf(slot["mc"][0]),
        "index ztt ai_attack ai_fanji ai_move s_attack_aim attack_aim s_move_aim move_aim "
        "group zu_name zu_index haveAction bianShen wp b_js now_js b_speed dlg heihua didang "
        "fenshen qianli fly canFly wp_lv wp_index zb zlp level exp dq px py hp mp jsp zt page");
    // The snapshot inside a slot holds none of its own, or slots would nest.
    EXPECT_FALSE(slot["ss"].contains("ss"));
    // The date varies, so only its shape is fixed: month and day without a leading zero, and two
    // spaces before the time.
    EXPECT_THAT(slot["ss"]["b_d"].get<std::string>(),
                testing::MatchesRegex(R"(2[0-9]+\.[1-9][0-9]?\.[1-9][0-9]?  ..:..:..)"));
    // Marks are written by place: 0 and 2 become a 1 at those places, the gap at 1 becomes an
    // empty text, and -3 has no place and is dropped.
    EXPECT_EQ(slot["aim_done"][2].dump(), R"([1,"",1])");
    EXPECT_EQ(slot["box"][1].dump(), "[[9,26,0],0,null,[3],null]");
    const Json leader = unitJson(*Rw::findIn(Rw::t_rw, 0));
    EXPECT_EQ(leader["wp"][0].dump(), R"(["医治",800,[1,4],"",10,"",0,0,-1,["辅助","医治"]])");
    EXPECT_EQ(leader["wp"][2].dump(), R"(["雷神杖",1400,[1,3],[8,8],"",100,10,1,-1,["魔法"],67])");
    EXPECT_THAT(
        slot["all_zb"][0].dump(),
        testing::StartsWith(
            R"(["战斗小盾牌","中",[0,0,0,0,250,250,500,0,"",0,false,1],[2,1,0,0,2000],0,"D",[)"));
}

TEST_F(RoundTrip, KeepsWoundsSkillsAFieldAndASecondForm) {
    toBattle(6);
    Rw& leader = *Rw::findIn(Main::p_arr, 0);
    Rw& giant = *Rw::findIn(Main::p_arr, 7);
    Equipment::takeCopy(23).jbEquipped = true;
    // The index of the last piece of equipment, so it has to be read after `takeCopy`.
    leader.zb[PartUpper] = static_cast<int>(Rw::t_zb.size()) - 1;
    leader.level = giant.level = 20;
    leader.setValue();

    // Just the values that a unit of level 1 counts as full.
    const Ref<Rw> novice = Rw::create(0);
    leader.hp = novice->t_hp;
    leader.mp = novice->t_mp;
    // The cost is added on top because the skill uses it up: full + cost - cost leaves just the
    // novice's full value.
    leader.jsp = novice->t_jsp + Rw::t_js[SkillHaste].jsCost;
    ASSERT_TRUE(leader.add_js(leader, SkillHaste, 0));
    leader.fly = false;
    giant.wp_lv[0] = 3;
    giant.changeForm(2);
    giant.dq = 120;
    giant.mp = 7;
    Main::finishAction(giant);
    Main::mc_arr[0]->hp = 1;
    Main::mc_arr[0]->now_js = {SkillDecoy};
    Main::mc_arr[0]->attack_aim = {{SidePlayer, 0}};
    Main::mc_arr[0]->move_aim = {leader.cell()};
    Main::mc_arr[1]->f_die();
    // Lays the field on the leader's own cell, which the last line of the test looks up in `mu`.
    Main::s_dm = {{1, 3, SidePlayer, 2, leader.py, leader.px, leader.zu_index}};
    proceedUntil(playersMove);

    expectUnchangedByLoads();
    // The units are looked up afresh, since `leader` and `giant` were bound before the loads. The
    // party and the roster have to share one object, as equal copies would drift apart during
    // play.
    EXPECT_EQ(Rw::findIn(Main::p_arr, 7), Rw::findIn(Rw::t_rw, 7));
    EXPECT_EQ(Main::mu[Rw::findIn(Main::p_arr, 0)->cell()], 1);
}

TEST_F(RoundTrip, TheLastBossKeepsHerSecondFormAndWhatSheHasSpent) {
    toBattle(12);
    Main::plot().f_addMan(Main::plot().man[9], 0, /*silent=*/false);
    // The unit just added is the last of the enemies.
    Rw& boss = *Main::mc_arr.back();
    ASSERT_EQ(boss.bianShen, 2);
    boss.dq = 110;
    boss.mp = 3;
    boss.fly = false;
    // Empties each weapon that counts its ammunition, so a load that refilled it would show in the
    // slot.
    for (WeaponRow& row : boss.wp) {
        if (row.wpAmmo) row.wpAmmo->current = 0;
    }
    expectUnchangedByLoads();
}

TEST_F(RoundTrip, WaveEnemiesStayWeakened) {
    toCamp(9);
    enterSideStage(11);
    Main::plot().f_addMan({{.manUnit = 17, .cell = {8, 8}}}, 0);
    // Makes sure that the enemy is weaker than a fresh unit of its kind. `zyj` is not in the
    // record, so only the derived values can show an enemy that comes back at full strength.
    ASSERT_LT(Main::mc_arr.back()->zyj, Rw::create(17)->zyj);
    expectUnchangedByLoads();
}

TEST_F(RoundTrip, ADungeonKeepsItsPageBoxesLocksAndKeys) {
    toCamp(4);
    enterSideStage(2);
    // The progress is written into the slot instead of being played, and the edited slot is what
    // must come back.
    Json slot = slotNow();
    slot["nowPage"] = 2;
    slot["box"].erase(0);
    slot["lock"][0][2] = true;
    slot["key"] = 3;
    load(slot);
    EXPECT_SAME_SLOT(slot, slotNow());
    // The map's name ends with the page, here 2.
    EXPECT_EQ(Main::plot().mapName(), "FB_Map2_2");
}

TEST_F(RoundTrip, ADungeonComesBackWithTheGainsOfItsSmallBattle) {
    toCamp(1);
    enterSideStage(1);
    const size_t enemies = Main::mc_arr.size();
    game.cell(Main::mc_arr[0]->cell());
    untilShown("Menu");
    // Noted before the small battle, which places the party on other cells.
    const Cell walker = Main::p_arr[0]->cell();
    tap("Menu.b0");
    placePartyInRow(9);
    // A small battle cannot be resumed from a slot, so the load is refused with a message of its
    // own.
    EXPECT_EQ(refusalOf(slotNow().dump()), "无法读取档案8\n没有可继续的战斗");

    Game::money = 123;
    Main::p_arr[0]->level = 9;
    Main::finishAction(*Main::p_arr[0]);
    Main::testWin = true;
    proceedUntil([] { return Game::mota && playersMove(); });

    // Loads what the game stored by itself on the way back to the dungeon. The enemy that was met
    // is gone, the gains are kept, and the walker stands where he stood, free to move although he
    // had acted in the small battle.
    load(stored()["arr"][1]);
    EXPECT_EQ(Main::mc_arr.size(), enemies - 1);
    EXPECT_EQ(Game::money, 123);
    EXPECT_EQ(Main::p_arr[0]->level, 9);
    EXPECT_EQ(Main::p_arr[0]->cell(), walker);
    EXPECT_FALSE(Main::p_arr[0]->haveAction);
}

// The battle has only just begun, so what the reader fills in for the missing keys must equal what
// a fresh battle holds. Leaving `key` out is allowed, whereas a null in its place is refused.
TEST_F(RoundTrip, ASlotMayLeaveOutWhatIsOptional) {
    toBattle(1);
    const Json whole = slotNow();
    Json slot = whole;
    for (const char* key : {"box", "t_box", "lock", "key", "all_zb", "t_zb", "pl_index"}) {
        slot.erase(key);
    }
    for (const char* list : {"t_rw", "pl", "mc"}) {
        for (Json& unit : slot[list]) unit.erase("wp_index");
    }
    load(slot);
    EXPECT_SAME_SLOT(whole, slotNow());
}

TEST_F(RoundTrip, ABattleOfAnotherKindLoadsInPlaceOfTheOneUnderWay) {
    toCamp(4);
    enterSideStage(2);  // A dungeon of pages.
    const Json dungeon = slotNow();
    Main::back = true;
    untilCampOrTitle();
    ASSERT_EQ(Game::zt, SceneCamp);
    depart();
    proceedUntil(playersMove);
    const Json story = slotNow();

    load(dungeon);
    EXPECT_SAME_SLOT(dungeon, slotNow());
    EXPECT_EQ(Main::plot().mapName(), "FB_Map2_0");
    // Lets the dungeon run for a while, so that anything it leaves behind could disturb the story
    // battle loaded next.
    game.frames(30);
    load(story);
    EXPECT_SAME_SLOT(story, slotNow());
    // Equal slots do not prove that the battle still works, so it is won as well, and must lead on
    // to stage 5.
    Main::testWin = true;
    untilCampOrTitle();
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_EQ(Game::nowStage, 5);
}
class EveryStoryStage : public RoundTrip, public testing::WithParamInterface<int> {};

TEST_P(EveryStoryStage, LoadsAsItWasSaved) {
    toBattle(GetParam());
    expectUnchangedByLoads();
}

TEST_P(EveryStoryStage, LoadsAsItWasSavedWithTheFallen) {
    toBattle(GetParam());
    loseOneOfEach();
    expectUnchangedByLoads();
}

TEST_P(EveryStoryStage, LoadsAsItWasSavedInLaterRounds) {
    toBattle(GetParam());
    expectUnchangedByLoadsInLaterRounds();
}

// The end of the range is excluded, so this covers stages 1 to 12.
INSTANTIATE_TEST_SUITE_P(Saves, EveryStoryStage, testing::Range(1, 13));

// Inherits the parameter and the helpers only. Tests belong to the suite they are named for, so
// those of the story stages do not run again here.
class EverySideStage : public EveryStoryStage {};

TEST_P(EverySideStage, LoadsAsItWasSaved) {
    toCamp(10);
    enterSideStage(GetParam());
    expectUnchangedByLoads();
}

// In a dungeon only the enemy falls, since the walker is the whole party.
TEST_P(EverySideStage, LoadsAsItWasSavedWithTheFallen) {
    toCamp(10);
    enterSideStage(GetParam());
    loseOneOfEach();
    expectUnchangedByLoads();
}

INSTANTIATE_TEST_SUITE_P(Saves, EverySideStage, testing::Values(1, 2, 3, 4, 11));

// A suite of its own, because its stages must be battles that can play themselves for several
// rounds.
class SideBattle : public EveryStoryStage {};

TEST_P(SideBattle, LoadsAsItWasSavedInLaterRounds) {
    toCamp(10);
    enterSideStage(GetParam());
    expectUnchangedByLoadsInLaterRounds();
}

// The open field, which notes the regions reached, and the wave challenge.
INSTANTIATE_TEST_SUITE_P(Saves, SideBattle, testing::Values(3, 11));

}  // namespace
