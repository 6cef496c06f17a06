/*
 * Checks the battle's effects in two ways: by playing them on the field until control returns, and
 * by looking up the baked timelines to see that characters, weapons and skills have clips of their
 * own. The played tests share one foe and the global camera and battle state, so each effect must
 * restore the view and the idle state before the next can start. The lookups work on placements,
 * whose first and last frames are both inclusive.
 */
#include <set>

#include "fight/FightTest.h"
#include "game/effect/Effects.h"
#include "game/effect/Shake.h"
#include "platform/Baked.h"
#include "platform/PictureData.h"
#include "platform/Timeline.h"

namespace {

using platform::Placement;
using platform::Timeline;

/// The pictures that a clip shows on a frame, at any depth; a clip within counts with all of its.
std::set<std::string> picturesOn(std::string_view clip, std::optional<int> frame = std::nullopt) {
    std::set<std::string> found;
    for (const Placement& placement : platform::baked<Timeline>(clip).placements) {
        // The frame narrows only the outermost clip. Clips within are searched without a frame,
        // because they run on their own while the outer one stands still.
        if (frame && (*frame < placement.first || *frame > placement.last)) continue;
        if (placement.kind == Placement::Kind::Picture) found.insert(placement.source);
        if (placement.kind == Placement::Kind::Clip) found.merge(picturesOn(placement.source));
    }
    return found;
}

/// The clip that a frame holds as `mc`, or nothing.
std::string clipOn(std::string_view clip, int frame) {
    for (const Placement& placement : platform::baked<Timeline>(clip).placements) {
        const bool on = placement.first <= frame && frame <= placement.last;
        if (on && placement.name == "mc" && placement.kind == Placement::Kind::Clip) {
            return placement.source;
        }
    }
    return "";
}

class Animation : public FightTest {
protected:
    /// Plays the striker's selected weapon against the target, in an ally's phase.
    void attack(Rw& striker, Rw& target) {
        beginAttack(striker, target);
        playOut();
    }

    // The camera moves the map, not the unit: the offset places the unit's position at (368, 218).
    static Point cameraOn(const Rw& unit) { return Point{368, 218} - unit.position(); }

    Rw& foe = put(kImp, SideEnemy, {13, 9});
};

TEST_F(Animation, EveryWeaponEndsAndHandsBack) {
    std::set<std::pair<int, WeaponShape::Kind>> played;
    // The striker's own now_w is the loop counter, so weapon() and the attack both use the weapon
    // being tried.
    const auto tryWeapons = [&](Rw& striker) {
        for (striker.now_w = 0; striker.now_w < std::ssize(striker.wp); ++striker.now_w) {
            const WeaponRow& weapon = striker.weapon();
            if (weapon.isSupport() || weapon.isField()) continue;
            // Each character's cut-in is played with its last weapon at least.
            const bool isNew = played.emplace(*weapon.wpAnim, weapon.wpMap.kind).second;
            if (!isNew && &weapon != &striker.wp.back()) continue;
            SCOPED_TRACE(cat(striker.id, " ", weapon.wpName));
            // Refilled before each blow, so that earlier hits don't add up and defeat the shared
            // foe.
            foe.hp = foe.t_hp;
            attack(striker, foe);
            expectViewRestored();
            EXPECT_EQ(Main::zt, BattleIdle);
            EXPECT_EQ(Main::MC->position(), cameraOn(foe));
        }
    };
    Ref<Rw> striker;  // One at a time stands on the field.
    const auto putNext = [&](int character) {
        if (striker) {
            // The previous striker leaves both the field and the list before the next takes the
            // same cell; pop_back relies on it being the last ally added.
            striker->detach();
            Main::pp_arr.pop_back();
        }
        return striker = &put(character, SideAlly, {12, 6});
    };
    forEveryFighter(putNext, tryWeapons);
    std::set<int> animations;
    for (const auto& [animation, shape] : played) animations.insert(animation);
    EXPECT_EQ(animations.size(), kAnimationsInUse);
}

// A frame past a clip's end shows its last, and a missing attack falls back on the plain blow, both
// without a word: so each character, weapon and skill is looked up in the clips that list them.
TEST_F(Animation, EachCharacterWeaponAndSkillHasAFrameOfItsOwn) {
    const std::vector<std::string> looks =
        platform::package().list(cat(platform::PictureData::kFolder, "portraits/"));
    ASSERT_EQ(looks.size(), Rw::kCharacters + 2);
    // The list ends with two portraits beyond the regular characters. They are the second forms of
    // characters 7 and 12, at indexes kCharacters and kCharacters + 1.
    const std::map<int, int> secondForms{{7, Rw::kCharacters}, {12, Rw::kCharacters + 1}};
    for (int character = 0; character < Rw::kCharacters; ++character) {
        const std::string& look = looks[character];
        SCOPED_TRACE(look);
        // std::stoi reads only the leading digits of the name, which proves that list position and
        // character number agree. The lookups below depend on that.
        EXPECT_EQ(std::stoi(look), character);
        // Characters count from 0 and frames from 1, hence the + 1. Comparing whole sets also
        // rules out a second portrait on the frame.
        EXPECT_EQ(picturesOn("Portrait", character + 1), std::set{cat("portraits/", look)});
        const auto cutIn = picturesOn("CutInCast", character + 1);
        const auto figure = picturesOn(cat("Rw", character));
        EXPECT_TRUE(cutIn.contains(cat("portraits/", look)));
        EXPECT_TRUE(figure.contains(cat("figures/", look, "@strike")));
        const auto form = secondForms.find(character);
        EXPECT_EQ(Rw::create(character)->bianShen > 0, form != secondForms.end());
        if (form != secondForms.end()) {
            EXPECT_TRUE(cutIn.contains(cat("portraits/", looks[form->second])));
            EXPECT_TRUE(figure.contains(cat("figures/", looks[form->second], "@strike")));
        }
    }

    std::set<int> animations;
    forEveryFighter(Rw::create, [&](const Rw& unit) {
        for (const WeaponRow& weapon : attacksOf(unit)) animations.insert(*weapon.wpAnim);
    });
    EXPECT_EQ(animations.size(), kAnimationsInUse);
    for (const int animation : animations) {
        // Animation numbers are frame numbers here without a shift: frame 50 must hold "Attack50".
        EXPECT_EQ(clipOn("Attack_MC", animation), cat("Attack", animation));
    }

    std::set<std::string> skills;
    for (int skill = 0; skill < kSkillCount; ++skill) skills.insert(clipOn("JS_MC", skill + 1));
    // Two skills sharing a clip would make the set smaller. A single skill without a clip would
    // still count as one entry, the empty name, which the next check catches.
    EXPECT_EQ(skills.size(), kSkillCount);
    EXPECT_FALSE(skills.contains(""));
}

TEST_F(Animation, AProjectileTurnsToItsTargetAndArrives) {
    constexpr int kLance = 50;
    constexpr int kAxe = 48;  // Flies within its host, which is mirrored for a throw to the left.
    const std::pair<Cell, double> throws[]{{{8, 9}, 180}, {{16, 9}, 0}, {{12, 10}, -135}};
    for (const auto& [cell, bearing] : throws) {
        Rw& striker = put(0, SideAlly, cell);
        // The remainder treats angles a full turn apart as equal, so 225 passes for -135 and -180
        // for 180.
        EXPECT_NEAR(std::remainder(make<Attack_MC>(striker, foe, kLance)->rotation - bearing, 360),
                    0, 1e-9);
        for (const int animation : {kLance, kAxe}) {
            const auto host = make<Attack_MC>(striker, foe, animation);
            until([&] { return host->clip("mc").frame() == 2; }, 60);
            // Both points are brought into view coordinates, since the flying clip and its goal
            // are given in different spaces, one of which may be mirrored.
            const Point miss = host->clip("mc").toView().origin - Main::js->toView()(host->to);
            EXPECT_NEAR(std::hypot(miss.x, miss.y), 0, 1e-6) << animation;
        }
    }
}

TEST_F(Animation, TheStormGoesWithAHostThatIsCutShort) {
    constexpr int kThunderBlade = 64;
    make<Attack_MC>(*Main::p_arr.front(), foe, kThunderBlade);
    EXPECT_TRUE(shown("HJ"));
    // The host is removed midway instead of running to its end, so "HJ" can't count on the host's
    // last frame to go away.
    Driver::find("Attack_MC")->dismiss();
    game.frames();
    EXPECT_FALSE(shown("HJ"));
}

TEST_F(Animation, ShakesLeaveTheCameraWhereItWasLastPut) {
    const Point before = Main::MC->position();
    Shake::ofBlast();
    EXPECT_EQ(Main::MC->y, before.y + 20);
    EXPECT_EQ(Game::MC->tint, Tint::solid(0xFFFFFF));
    // The second shake starts before a frame has passed, while the camera is still 20 off. If it
    // took that place for the resting one, the camera would end up displaced.
    Shake::ofBlow(true);
    game.frames(5);
    EXPECT_EQ(Main::MC->position(), before);
    expectViewRestored();

    Shake::ofBlow(false);
    EXPECT_EQ(Main::map->tint, Tint::solid(0x990000));
    // The camera is moved in the middle of a shake. The shake must end at the new place and not
    // bring back the one it started from.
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
        // Each skill has to hand back the idle state within this limit, or the next round would
        // begin in a busy battle.
        until([] { return Main::zt == BattleIdle; }, 90);
        EXPECT_FALSE(shown("JS_MC"));
    }
}

}  // namespace
