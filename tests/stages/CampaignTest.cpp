// The story stages' events, played in the running game.

#include "StageTest.h"

namespace {

using namespace cast;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Campaign : public StageTest {
protected:
    void toStage2Choice() {
        toBattle(2);
        defeatAll(SideEnemy);
        proceedUntil([] { return PlotMC::zt == ScriptChoice; });
        EXPECT_THAT(Main::mmc_arr, SizeIs(7));
        EXPECT_EQ(Plot::search_Rw(Dundun), nullptr);
    }

    // Taps the first text that contains the label. FAIL() leaves only this helper, so the test
    // itself goes on after a missing choice.
    void choose(std::string_view label) {
        for (const auto& [path, text] : Driver::texts()) {
            if (text.find(label) != text.npos) return tap(path);
        }
        FAIL() << label << " is not offered";
    }

    /// The leader strikes at the character with his first weapon that reaches. Gives what is said
    /// before the fight.
    Lines attack(int character) {
        Rw& leader = unit(Yunche);
        Rw& target = unit(character);
        // Lets the leader act again in the same turn. The fight sets the flag back, which the last
        // check uses as proof that it took place.
        leader.haveAction = false;
        leader.hp = leader.t_hp = 1'000'000;
        target.hp = target.t_hp = 1'000'000;
        moveBeside(leader, target);
        game.cell(leader.cell());
        command("战斗");
        game.frames();
        // Weapons that do not reach leave the state as it is, so the rows are tried from the top
        // until one leads to the choice of a target.
        for (int row = 0; Main::zt != BattleTargeting; ++row) {
            tap(cat("Window.wp.b", row));
            game.frames(2);
        }
        game.cell(target.cell());
        tap("DzWindow.b_ok");
        Lines heard = listenUntil([] { return Main::zt == BattleStrike; });
        if (!heard.empty() && heard.back() == Driver::talk()) heard.pop_back();  // His battle cry.
        playOn();
        EXPECT_TRUE(leader.haveAction) << "the fight did not follow";
        return heard;
    }

    // Throws if the menu does not offer the command, which is how a test learns that a sister
    // cannot be called again.
    Lines callTo(int sister) {
        moveBeside(unit(Zhuguo), unit(sister));
        game.cell(unit(Zhuguo).cell());
        command("说得");
        return playOn();
    }

    /// Stage 9, with 朱果 at the head of the list so that she is deployed.
    void toHomecoming() {
        toCamp(8);
        Rw::findIn(Rw::t_rw, Zhuguo)->level = 30;
        depart();
        proceedUntil(playersMove);
    }

    Lines afterScene() {
        return listenUntil([] { return Game::zt == SceneCamp; });
    }
};

class StoryDefeat : public StageTest, public testing::WithParamInterface<int> {};

TEST_P(StoryDefeat, IsLostWithTheLastOfThePartyAndNobodyJoins) {
    toBattle(GetParam());
    const size_t members = Rw::t_rw.size();
    defeatAll(SidePlayer);
    EXPECT_THAT(playOn(), Contains(HasSubstr("战斗失败")));
    backToCamp();
    // A lost stage is not counted: after losing stage 5 the party is back at stage 4.
    EXPECT_EQ(Game::nowStage, GetParam() - 1);
    EXPECT_THAT(Rw::t_rw, SizeIs(members));
    // Holds after stage 11 as well, where Ayue is not on the field.
    EXPECT_EQ(Rw::findIn(Rw::t_rw, Ayue)->ztt, 1);
}

// The range stops before 13, so it covers stages 2 to 12. Stage 1 cannot be among them: Ayue joins
// only with its win, and the test looks her up in the roster.
INSTANTIATE_TEST_SUITE_P(, StoryDefeat, testing::Range(2, 13), testing::PrintToStringParamName());

TEST_F(Campaign, Stage1HasTwoWavesAndAyueJoinsEvenIfHeFell) {
    toBattle(1);
    defeatAll(SideEnemy);
    EXPECT_THAT(playOn(), SizeIs(7));
    EXPECT_THAT(Main::mc_arr, SizeIs(4));
    reload();
    defeat(Ayue);
    defeatAll(SideEnemy);
    expectWin();
    EXPECT_THAT(Plot::charactersOf(Rw::t_rw), ElementsAre(Yunche, Ayue));
}

TEST_F(Campaign, Stage2GuardsAdvanceInRound3) {
    toBattle(2);
    EXPECT_EQ(advancing(1), 0);
    EXPECT_THAT(playRound(3), IsEmpty());
    EXPECT_EQ(advancing(1), 5);
}

TEST_F(Campaign, Stage2IsWonByGivingWay) {
    toStage2Choice();
    choose("避其锋芒");
    EXPECT_THAT(expectWin(), SizeIs(10));
    // inRoster() counts, so 1 also rules out that someone joined twice.
    for (const int who : {Xiaoman, Dundun, Diya}) EXPECT_EQ(inRoster(who), 1);
}

TEST_F(Campaign, Stage2EndsWithTheFirstLossAgainstYexunEvenAfterALoad) {
    toStage2Choice();
    choose("针锋相对");
    EXPECT_THAT(playOn(), SizeIs(4));
    reload();
    // One loss in the party is enough to end this fight, and the stage still counts as won.
    defeat(Diya);
    EXPECT_THAT(expectWin(), SizeIs(14));
    // Two come from stage 1, Yunche and Ayue, and three join here, Diya among them though she
    // fell.
    EXPECT_THAT(Rw::t_rw, SizeIs(5));
}

TEST_F(Campaign, Stage2IsWonByBeatingYexun) {
    toStage2Choice();
    choose("针锋相对");
    playOn();
    defeatAll(SideThird);
    EXPECT_THAT(expectWin(), SizeIs(1));
}

TEST_F(Campaign, Stage3SistersFindTheWayOutByThemselves) {
    toBattle(3);
    while (Main::mc_arr.size() > 1) Main::mc_arr.front()->f_die();
    // One enemy is left standing, since beating them all would win the stage before the sisters
    // get out.
    Lines heard;
    for (int turn = 0; turn < 20 && !battleIsOver(); ++turn) {
        // Restoring everyone before each turn keeps a fall from deciding the battle; 20 turns are
        // the limit for finding the way out.
        for (const auto& each : Main::everyone()) each->hp = each->t_hp = 1'000'000;
        endTurn();
        for (const std::string& line : playOn()) heard.push_back(line);
    }
    EXPECT_THAT(heard, Contains(HasSubstr("突围成功")).Times(2));
    EXPECT_EQ(Game::zt, SceneStoryAfter);
}

TEST_F(Campaign, Stage3BreakOutGoesOnAcrossALoad) {
    toBattle(3);
    moveUnit(unit(Bailu), {26, 31});
    EXPECT_THAT(playOn(), ElementsAre(HasSubstr("白露突围成功")));
    reload();
    moveUnit(unit(Danruo), {22, 31});
    // Bailu's line does not come again after the load, yet her escape counts: with Danruo out as
    // well the stage is won.
    EXPECT_THAT(expectWin(), ElementsAre(HasSubstr("丹若突围成功"), HasSubstr("战斗胜利")));
    EXPECT_EQ(inRoster(Danruo), 1);
    EXPECT_EQ(inRoster(Bailu), 1);
}

TEST_F(Campaign, Stage3IsLostWithEitherSister) {
    toBattle(3);
    for (const int sister : {Bailu, Danruo}) {
        defeat(sister);
        EXPECT_THAT(playOn(), Contains(HasSubstr("战斗失败")));
        backToCamp();
        depart();
        proceedUntil(playersMove);
    }

    // The loop ends with a fresh battle, in which one sister gets out before the other falls. The
    // escape does not save the stage, nor does it bring Danruo into the roster.
    moveUnit(unit(Danruo), {22, 31});
    playOn();
    defeat(Bailu);
    EXPECT_THAT(playOn(), Contains(HasSubstr("战斗失败")));
    EXPECT_EQ(inRoster(Danruo), 0);
}

TEST_F(Campaign, Stage3IsWonByBeatingTheHuntAndItsReinforcements) {
    toBattle(3);
    playRound(3);
    EXPECT_EQ(advancing(1), 5);
    playRound(5);
    EXPECT_EQ(advancing(6), 4);
    defeatAll(SideEnemy);
    expectWin();
    EXPECT_EQ(inRoster(Danruo) + inRoster(Bailu), 2);
}

TEST_F(Campaign, Stage4RivalTalksOnceAndLeavesBelowAThird) {
    toBattle(4);
    EXPECT_THAT(attack(Youwo), SizeIs(8));
    EXPECT_EQ(advancing(0), 15);
    reload();
    EXPECT_THAT(attack(Youwo), IsEmpty());

    // A third of 300 is 100: at exactly 100 she stays and says nothing, at 99 she speaks and
    // leaves.
    unit(Youwo).t_hp = 300;
    unit(Youwo).hp = 100;
    EXPECT_THAT(playOn(), IsEmpty());
    unit(Youwo).hp = 99;
    EXPECT_THAT(playOn(), SizeIs(8));
    EXPECT_THAT(Main::mmc_arr, IsEmpty());
    defeatAll(SideEnemy);
    expectWin();
}

TEST_F(Campaign, Stage4EndsWithTheRivalIfSheIsTheLast) {
    toBattle(4);
    defeatAll(SideEnemy);
    // Beating the enemies does not win the stage while the rival still stands.
    EXPECT_THAT(playOn(), IsEmpty());
    defeat(Youwo);
    EXPECT_THAT(expectWin(), ElementsAre(HasSubstr("幽涡"), HasSubstr("战斗胜利")));
}

TEST_F(Campaign, Stage5TalksOnceAndIsWonWithMotai) {
    toBattle(5);
    EXPECT_THAT(attack(Motai), SizeIs(12));
    reload();
    EXPECT_THAT(attack(Motai), IsEmpty());
    defeat(Motai);
    expectWin();
    EXPECT_EQ(inRoster(Motai), 1);
}

TEST_F(Campaign, Stage6PincerClosesOnceWhenTheFirstFairyFalls) {
    toBattle(6);
    EXPECT_THAT(playOn(), IsEmpty());
    defeat(Fairy);
    EXPECT_THAT(playOn(), SizeIs(3));
    EXPECT_THAT(Main::mc_arr, SizeIs(26));
    while (Plot::search_Rw(Fairy)) defeat(Fairy);
    reload();
    defeat(Qiangge);
    expectWin();
    EXPECT_EQ(inRoster(Qiangge), 1);
}

TEST_F(Campaign, Stage7ArmyAdvancesThreeRoundsAfterItArrives) {
    toBattle(7);
    playRound(2);
    defeatAll(SideEnemy);
    EXPECT_THAT(playOn(), SizeIs(19));
    EXPECT_THAT(Main::mc_arr, SizeIs(22));
    reload();
    EXPECT_THAT(playRound(4), IsEmpty());
    // The army came in round 2, so round 4 is a round too early, and round 5, three after its
    // arrival, sets 12 units going.
    EXPECT_EQ(advancing(5), 0);
    EXPECT_THAT(playRound(5), IsEmpty());
    EXPECT_EQ(advancing(4) + advancing(5) + advancing(6), 12);
    EXPECT_THAT(playRound(6), SizeIs(4));

    defeat(Chizhao);
    EXPECT_THAT(expectWin(), SizeIs(18));
    ASSERT_EQ(inRoster(Zhuguo), 1);
    const Rw& zhuguo = *Rw::findIn(Rw::t_rw, Zhuguo);
    EXPECT_EQ(Rw::t_zb.at(zhuguo.zb[PartUpper]).zbId, FlyingDevice);
    EXPECT_EQ(Rw::t_zb.at(zhuguo.zb[PartMiddle]).zbId, EmperorShield);
}

TEST_F(Campaign, Stage8GarrisonWakesWhenYuezhengIsHurt) {
    toBattle(8);
    EXPECT_EQ(advancing(0), 0);
    // The smallest loss is enough, and it needs no fight: nothing is said, but 24 units set out,
    // while those counted by advancing(1) and advancing(5) stay.
    --unit(Yuezheng).hp;
    EXPECT_THAT(playOn(), IsEmpty());
    EXPECT_EQ(advancing(0), 24);
    EXPECT_EQ(advancing(1) + advancing(5), 0);
    reload();
    defeat(Yuezheng);
    expectWin();
    ASSERT_EQ(inRoster(Tielan), 1);
    EXPECT_EQ(Rw::findIn(Rw::t_rw, Tielan)->level, 11);
}

struct Homecoming {
    Character first;
    Character second;
    size_t closingLines;
};

class Stage9 : public Campaign, public testing::WithParamInterface<Homecoming> {};

// The lines that the scene has in any case; a sister who follows adds her closing lines. With
// Yingzhu called first that makes 46 + 8 = 54, with Xuemei 46 + 9 = 55.
constexpr size_t kHomecomingLines = 46;

TEST_P(Stage9, OnlyTheFirstSisterCalledToFollowsTheParty) {
    const auto [first, second, closingLines] = GetParam();
    toHomecoming();
    playRound(2);
    const Lines call = callTo(first);
    EXPECT_THAT(call, SizeIs(4));
    EXPECT_THAT(call, Contains(HasSubstr(Rw::nameOf(first))));
    reload();
    EXPECT_THAT([this] { callTo(GetParam().first); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no menu offers 说得")));
    // The failed call moved Zhuguo and opened her menu before it threw, so the menu is still up
    // and has to be left with another command. That uses up her action, which the next line gives
    // back for the second call.
    command("待命");
    unit(Zhuguo).haveAction = false;
    playOn();
    EXPECT_THAT(callTo(second), SizeIs(4));

    for (const int sister : {Yingzhu, Yingyu, Xuemei}) defeat(sister);
    expectWin();
    const Lines scene = afterScene();
    ASSERT_THAT(scene, SizeIs(kHomecomingLines + closingLines));
    EXPECT_THAT(scene.back(), HasSubstr(Rw::nameOf(first)));
    EXPECT_EQ(inRoster(first), 1);
    EXPECT_EQ(inRoster(second), 0);
    EXPECT_EQ(inRoster(Jingzhe), 1);
}

INSTANTIATE_TEST_SUITE_P(, Stage9,
                         testing::Values(Homecoming{Yingzhu, Yingyu, 8},
                                         Homecoming{Yingyu, Xuemei, 8},
                                         Homecoming{Xuemei, Yingzhu, 9}),
                         [](const auto& info) { return cat(int{info.param.first}); });

TEST_F(Campaign, Stage9NeedsTheTownsLeadersTooFromRound10) {
    toHomecoming();
    EXPECT_THAT(playRound(2), SizeIs(12));
    EXPECT_THAT(playRound(10), SizeIs(11));
    // In round 2 the fall of the three sisters is enough, as in the test above. Here five are
    // beaten, and the stage must still be open after the load for Chengxia to end it.
    for (const int who : {Jingzhe, Yingzhu, Yingyu, Xuemei, Qingning}) defeat(who);
    reload();
    defeat(Chengxia);
    expectWin();
    // No sister was called, so no closing lines are added.
    EXPECT_THAT(afterScene(), SizeIs(kHomecomingLines));
    EXPECT_EQ(inRoster(Jingzhe), 1);
    EXPECT_EQ(inRoster(Soldier), 0);
}

TEST_F(Campaign, Stage10GuardsAdvanceForAnAllyTooAndXingyaoJoinsResting) {
    toBattle(10);
    // Her captive waits among the fallen, to join resting.
    ASSERT_THAT(Plot::charactersOf(Main::die_arr), ElementsAre(Xingyao));
    EXPECT_EQ(Main::die_arr.back()->level, 14);
    EXPECT_EQ(Main::die_arr.back()->ztt, 0);
    moveUnit(unit(Qingning), {35, 40});
    playOn();
    EXPECT_EQ(advancing(0), 0);
    moveUnit(unit(Qingning), {36, 40});
    playOn();
    EXPECT_EQ(advancing(0), 36);
    EXPECT_EQ(advancing(1), 0);
    reload();
    defeat(Jiangluo);
    expectWin();
    backToCamp();
    ASSERT_EQ(inRoster(Xingyao), 1);
    EXPECT_EQ(Rw::findIn(Rw::t_rw, Xingyao)->ztt, 0);
}

TEST_F(Campaign, Stage11AmbushThenAlarm) {
    toBattle(11);
    EXPECT_EQ(Plot::search_Rw(Ayue), nullptr);
    // {39, 19} is one cell short of the ambush, and {38, 19} springs it.
    moveUnit(unit(Danruo), {39, 19});
    EXPECT_THAT(playOn(), IsEmpty());
    moveUnit(unit(Danruo), {38, 19});
    EXPECT_THAT(playOn(), SizeIs(4));
    EXPECT_EQ(advancing(2), 8);
    EXPECT_EQ(advancing(1), 11);
    EXPECT_EQ(advancing(0), 0);
    reload();
    --unit(Yuezheng).hp;
    EXPECT_THAT(playOn(), IsEmpty());
    EXPECT_EQ(advancing(0) + advancing(5), 20);

    defeat(Yuezheng);
    expectWin();
    backToCamp();
    // Ayue, who was not in the battle, is among those checked.
    for (const auto& member : Rw::t_rw) EXPECT_EQ(member->ztt, 1) << member->id;
}

TEST_F(Campaign, Stage11AlarmThenAmbush) {
    toBattle(11);
    --unit(Yuezheng).hp;
    EXPECT_THAT(playOn(), IsEmpty());
    EXPECT_EQ(advancing(0), 14);
    reload();
    // Whoever stands last in the party springs the ambush, and the alarm given before does not
    // prevent it.
    moveUnit(*Main::p_arr.back(), {38, 19});
    EXPECT_THAT(playOn(), SizeIs(4));
    EXPECT_EQ(advancing(2), 8);
    // The battle has to load once more with both events behind it.
    reload();
}

TEST_F(Campaign, Stage12WakesItsArcsAndShuanghuaFallsTwice) {
    toBattle(12);
    // The two arcs wake separately: nothing stirs at {32, 19}, 9 units set out at {26, 20} and 13
    // others at {25, 20}, a single cell further.
    moveUnit(unit(Yunche), {32, 19});
    playOn();
    EXPECT_EQ(advancing(0), 0);
    moveUnit(unit(Yunche), {26, 20});
    playOn();
    EXPECT_EQ(advancing(0), 9);
    EXPECT_EQ(advancing(1), 0);
    moveUnit(unit(Yunche), {25, 20});
    playOn();
    EXPECT_EQ(advancing(1), 13);

    defeat(Shuanghua);
    EXPECT_THAT(playOn(), SizeIs(12));
    reload();
    // The change after her first fall must come through the load; only the second fall wins the
    // stage.
    EXPECT_EQ(unit(Shuanghua).bianShen, 2);
    EXPECT_EQ(unit(Shuanghua).level, 25);
    EXPECT_EQ(unit(Shuanghua).dq, 100);
    defeat(Shuanghua);
    expectWin();
    EXPECT_THAT(afterScene(), Contains(HasSubstr("逃脱结局达成")));
}

TEST_F(Campaign, Stage13IsAnArenaOfFourAroundTheDevil) {
    toCamp(11);
    // Stage 13 is entered by hand from the camp that follows stage 11. Both numbers are set before
    // the switch, so the scene starts with them in place.
    Game::nowStage = Game::gameStage = 13;
    Game::switchTo(SceneStoryBefore);
    EXPECT_THAT(listenUntil([] { return Game::zt == SceneBattle && !Game::turn; }),
                ElementsAre("【欢迎来到游戏的世界。】", "【游戏正式开始！】"));
    proceedUntil(playersMove);
    const Plot& arena = Main::plot();
    EXPECT_EQ(arena.plotName, "");
    EXPECT_TRUE(arena.box.empty());
    EXPECT_EQ(Plot::t_aim.win, Lines{"击败全部敌人。"});
    EXPECT_EQ(Plot::t_aim.lose, Lines{"我方全灭。"});
    for (int row = 0; row < 19; ++row) {
        for (int col = 0; col < 19; ++col) {
            // Of the 19 by 19 cells the 72 around the rim are 7 and the other 289 are 0.
            const bool frame = row == 0 || col == 0 || row == 18 || col == 18;
            EXPECT_EQ(static_cast<int>(arena.map[row][col]), frame ? 7 : 0) << row << "," << col;
        }
    }
    // Eight imps stand where rows and columns 2, 9 and 16 cross, and the Devil takes the ninth
    // crossing in the centre.
    std::vector<std::pair<int, Cell>> foes;
    for (const auto& foe : Main::mc_arr) {
        EXPECT_EQ(foe->level, 1);
        foes.emplace_back(foe->index, foe->cell());
    }
    EXPECT_THAT(foes, testing::UnorderedElementsAre(
                          std::pair{Imp, Cell{2, 2}}, std::pair{Imp, Cell{2, 9}},
                          std::pair{Imp, Cell{2, 16}}, std::pair{Imp, Cell{9, 2}},
                          std::pair{Imp, Cell{9, 16}}, std::pair{Imp, Cell{16, 2}},
                          std::pair{Imp, Cell{16, 9}}, std::pair{Imp, Cell{16, 16}},
                          std::pair{Devil, Cell{9, 9}}));
    std::vector<Cell> party;
    for (const auto& member : Main::p_arr) party.push_back(member->cell());
    // The party of four stands directly beside the Devil at {9, 9}, one on each side.
    EXPECT_THAT(party,
                testing::UnorderedElementsAre(Cell{8, 9}, Cell{9, 8}, Cell{10, 9}, Cell{9, 10}));

    defeatAll(SideEnemy);
    bool reported = false;
    EXPECT_THAT(listenUntil([&] {
                    // Looked at on every poll, since a report might open and close again before
                    // the scene changes.
                    reported = reported || shown("TongJi");
                    return Game::zt == SceneStoryAfter;
                }),
                ElementsAre("【战斗胜利！】"));
    EXPECT_FALSE(reported);
    EXPECT_THAT(listenUntil([] { return Game::zt == SceneCamp; }), ElementsAre("【进入下一关！】"));
}

}  // namespace
