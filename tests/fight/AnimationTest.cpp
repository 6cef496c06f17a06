#include <set>

#include "fight/FightTest.h"
#include "game/effect/Effects.h"
#include "game/effect/Shake.h"

namespace {

class Animation : public FightTest {
protected:
    /// Plays the striker's selected weapon against the target, in an ally's phase.
    void attack(Rw& striker, Rw& target) {
        const WeaponShape::Kind shape = striker.weapon().wpMap.kind;
        if (shape == WeaponShape::Single) {
            begin<BeatMC>(striker, target);
        } else {
            const bool hasCentre = shape == WeaponShape::Burst;
            begin<MapBeatMC>(striker, Units{&target},
                             hasCentre ? std::optional(target.cell()) : std::nullopt);
        }
        playOut();
    }

    static Point cameraOn(const Rw& unit) { return Point{368, 218} - unit.position(); }

    Rw& foe = put(kImp, SideEnemy, {13, 9});
};

TEST_F(Animation, EveryWeaponEndsAndHandsBack) {
    std::set<std::pair<int, WeaponShape::Kind>> played;
    const auto tryWeapons = [&](Rw& striker) {
        for (striker.now_w = 0; striker.now_w < std::ssize(striker.wp); ++striker.now_w) {
            const WeaponRow& weapon = striker.weapon();
            if (weapon.isSupport() || weapon.isField()) continue;
            // Each character's cut-in is played with its last weapon at least.
            const bool isNew = played.emplace(*weapon.wpAnim, weapon.wpMap.kind).second;
            if (!isNew && &weapon != &striker.wp.back()) continue;
            SCOPED_TRACE(cat(striker.id, " ", weapon.wpName));
            foe.hp = foe.t_hp;
            attack(striker, foe);
            expectViewRestored();
            EXPECT_EQ(Main::zt, BattleIdle);
            EXPECT_EQ(Main::MC->position(), cameraOn(foe));
        }
    };
    const auto tryCharacter = [&](int character) {
        Rw& striker = put(character, SideAlly, {12, 6});
        tryWeapons(striker);
        if (striker.bianShen > 0) {
            striker.changeForm(2);
            tryWeapons(striker);
        }
        striker.detach();
        Main::pp_arr.pop_back();
    };
    for (Rw::leaderJob = 0; Rw::leaderJob < 5; ++Rw::leaderJob) tryCharacter(0);
    for (int character = 1; character < Rw::kCharacters; ++character) tryCharacter(character);
    EXPECT_EQ(played.size(), 61);
}

TEST_F(Animation, AProjectileTurnsToItsTargetAndArrives) {
    constexpr int kLance = 50;
    constexpr int kAxe = 48;  // Flies within its host, which is mirrored for a throw to the left.
    const std::pair<Cell, double> throws[]{{{8, 9}, 180}, {{16, 9}, 0}, {{12, 10}, -135}};
    for (const auto& [cell, bearing] : throws) {
        Rw& striker = put(0, SideAlly, cell);
        EXPECT_NEAR(std::remainder(make<Attack_MC>(striker, foe, kLance)->rotation - bearing, 360),
                    0, 1e-9);
        for (const int animation : {kLance, kAxe}) {
            const auto host = make<Attack_MC>(striker, foe, animation);
            until([&] { return host->clip("mc").frame() == 2; }, 60);
            const Point miss = host->clip("mc").toView().origin - Main::js->toView()(host->to);
            EXPECT_NEAR(std::hypot(miss.x, miss.y), 0, 1e-6) << animation;
        }
    }
}

TEST_F(Animation, TheStormGoesWithAHostThatIsCutShort) {
    constexpr int kThunderBlade = 64;
    make<Attack_MC>(*Main::p_arr.front(), foe, kThunderBlade);
    EXPECT_TRUE(shown("HJ"));
    Driver::find("Attack_MC")->dismiss();
    game.frames();
    EXPECT_FALSE(shown("HJ"));
}

TEST_F(Animation, ShakesLeaveTheCameraWhereItWasLastPut) {
    const Point before = Main::MC->position();
    Shake::ofBlast();
    EXPECT_EQ(Main::MC->y, before.y + 20);
    EXPECT_EQ(Game::MC->tint, Tint::solid(0xFFFFFF));
    Shake::ofBlow(true);
    game.frames(5);
    EXPECT_EQ(Main::MC->position(), before);
    expectViewRestored();

    Shake::ofBlow(false);
    EXPECT_EQ(Main::map->tint, Tint::solid(0x990000));
    Main::duiqi(foe.position());
    game.frames(5);
    EXPECT_EQ(Main::MC->position(), cameraOn(foe));
    expectViewRestored();
}

TEST_F(Animation, EverySkillHoldsTheBattleUntilItEnds) {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        make<JS_MC>(foe, skill);
        EXPECT_TRUE(shown("JS_MC"));
        EXPECT_EQ(Main::zt, BattleBusy);
        until([] { return Main::zt == BattleIdle; }, 90);
        EXPECT_FALSE(shown("JS_MC"));
    }
}

}  // namespace
