/*
 * Plays fights through to their end and notes on which frame each sound is asked for, then holds
 * that record against the table of blow families. One test checks the table itself: its packaged
 * sounds and its cover of the characters' attacks. The others run real scenes through hear, which
 * drains the game's sounds frame by frame into a multimap, and query it with firstFrame and
 * landings. The foe is shared by the cases of a test, so its health and responses are set again
 * before each fight.
 */
#include <map>
#include <optional>
#include <set>

#include "fight/FightTest.h"
#include "game/fight/Blows.h"
#include "platform/Baked.h"

namespace {

/// "sound.BlowFire" for the asset BlowFire.
std::string heardAs(std::string_view asset) { return cat("sound.", asset); }

using Heard = std::multimap<std::string, int>;

/// The frame on which a sound was first asked for.
std::optional<int> firstFrame(const Heard& heard, const std::string& sound) {
    const auto found = heard.lower_bound(sound);  // Equal keys keep their order.
    // lower_bound answers the next greater key when the sound was not heard, so the key itself has
    // to be compared too.
    if (found == heard.end() || found->first != sound) return std::nullopt;
    return found->second;
}

class Blows : public FightTest {
protected:
    /// The frame of each sound that the striker's selected weapon asks for, from the scene's start.
    Heard attack(Rw& striker, Rw& target) {
        return hear([&] { beginAttack(striker, target); });
    }

    /// The frame of each sound that is asked for from the start of a fight to its end.
    Heard hear(const std::function<void()>& startFight) {
        // Drops what was asked for before the fight, which would otherwise be filed under frame 0.
        game.takeSounds();
        startFight();
        Heard heard;
        int frame = 0;
        // The first check files under frame 0 whatever startFight itself asked for. Sounds are
        // taken before the state is tested, so those of the closing frame still count.
        until([&] {
            for (std::string& sound : game.takeSounds()) heard.emplace(std::move(sound), frame);
            ++frame;
            return Main::zt == BattleIdle;
        });
        return heard;
    }

    Rw& foe = put(kImp, SideEnemy, {13, 9});
};

TEST_F(Blows, EveryAttackFindsAFamilyWhoseSoundsArePackaged) {
    const std::vector<std::string> packaged = platform::package().list("sound/");
    const auto isPackaged = [&](std::string_view asset) {
        return std::ranges::find(packaged, heardAs(asset)) != packaged.end();
    };
    std::set<std::string_view> landings;
    for (const BlowFamily& family : blowFamilies()) {
        SCOPED_TRACE(family.name);
        EXPECT_TRUE(isPackaged(family.landing));
        EXPECT_TRUE(family.launch.empty() || isPackaged(family.launch));
        // insert answers false for a name already in the set, which is how a landing shared by two
        // families shows up.
        EXPECT_TRUE(landings.insert(family.landing).second) << "two families land alike";
    }
    EXPECT_GE(landings.size(), 12);

    std::set<int> animations;
    std::set<std::string_view> plainBlows;
    forEveryFighter(Rw::create, [&](Rw& unit) {
        const std::vector<WeaponRow> rows = attacksOf(unit);
        for (const WeaponRow& weapon : rows) {
            SCOPED_TRACE(cat(unit.index, " ", weapon.wpName));
            animations.insert(*weapon.wpAnim);
            const BlowFamily* family = blowFamilyOf(*weapon.wpAnim, weapon.wpName, unit.index);
            EXPECT_NE(family, nullptr) << "has no sound";
            // Comparing addresses picks out row 0 even if a later row has equal values. The set
            // drops a repeated family, so two jobs that shared one would leave fewer than the five
            // names expected below.
            if (family && unit.index == cast::kLeader && &weapon == &rows.front()) {
                plainBlows.insert(family->name);
            }
        }
    });
    EXPECT_EQ(animations.size(), kAnimationsInUse);
    EXPECT_EQ(plainBlows.size(), 5) << "the jobs' first rows, from sword to staff, sound alike";
    // Equality works both ways: it fails for an animation in use that has no sound, and for a
    // sounded one that no attack uses.
    EXPECT_EQ(std::set(soundedAnimations().begin(), soundedAnimations().end()), animations);
}

// A script on a frame that is never reached, or after the blow resolves, would go unheard or lag.
TEST_F(Blows, EveryWeaponIsHeardWhereItLandsBeforeTheBodyIsHit) {
    Rw& striker = put(0, SideAlly, {12, 6});
    forEveryFighter(Rw::create, [&](const Rw& unit) {
        for (const WeaponRow& weapon : attacksOf(unit)) {
            SCOPED_TRACE(cat(unit.index, " ", weapon.wpName));
            // The lookup takes the striker's index, not the unit's, because the striker borrows
            // each weapon and plays the blow itself.
            const BlowFamily* found = blowFamilyOf(*weapon.wpAnim, weapon.wpName, striker.index);
            EXPECT_NE(found, nullptr) << "has no sound";
            if (!found) continue;
            const BlowFamily& family = *found;
            // The borrowed weapon becomes the sole row, so the selection has to be 0.
            striker.wp = {weapon};
            striker.now_w = 0;
            foe.hp = foe.t_hp;
            const auto heard = attack(striker, foe);

            // A failed ASSERT leaves just this lambda: the unit's other weapons are skipped and
            // the next unit is still visited. It also guards the dereference of firstFrame below.
            ASSERT_EQ(heard.count("击中"), 1);
            const int hit = *firstFrame(heard, "击中");
            const std::optional<int> landing = firstFrame(heard, heardAs(family.landing));
            ASSERT_TRUE(landing);
            EXPECT_LE(*landing, hit);
            // With the hit on frame 50, the landing may fall on frames 20 to 50.
            EXPECT_GE(*landing, hit - 30) << "lands a second before the blow resolves";
            const std::optional<int> launch = firstFrame(heard, heardAs(family.launch));
            if (launch) {
                EXPECT_LT(*launch, *landing);
            }
            for (const auto& [sound, frame] : heard) {
                // Names without the "sound." prefix, such as 击中, pass; any other weapon sound than
                // this family's two fails.
                const bool ours = sound == heardAs(family.landing) ||
                                  sound == heardAs(family.launch) || !sound.starts_with("sound.");
                EXPECT_TRUE(ours) << sound;
            }
        }
    });
}

/// How many weapon sounds landed.
size_t landings(const Heard& heard) {
    // Counts entries and not distinct names, so a blow that is heard landing twice gives 2.
    return std::ranges::count_if(
        heard, [](const auto& sound) { return sound.first.starts_with("sound.Blow"); });
}

// A blow that gets away is heard going past and not landing; one that is warded off lands on the
// guard.
TEST_F(Blows, OnlyABlowThatMeetsItsTargetIsHeardLanding) {
    Rw& striker = put(0, SideAlly, {12, 6});
    select(striker, "雷神之锤");  // Charged before it strikes.
    const BlowFamily& family =
        *blowFamilyOf(*striker.weapon().wpAnim, striker.weapon().wpName, striker.index);
    ASSERT_FALSE(family.launch.empty()) << striker.weapon().wpName;
    const struct {
        const char* outcome;
        std::vector<SkillId> skills;
        int clones;
        Response response;
        const char* body;
        size_t landings;
    } cases[] = {
        {"hit", {}, 0, Response::None, "击中", 1},
        {"missed", {SkillSureDodge}, 0, Response::None, "躲闪", 0},
        {"met a clone", {}, 20, Response::None, "躲闪", 0},
        {"guarded", {}, 0, Response::Guard, "抵挡", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.outcome);
        // The four cases share one foe, so each sets all that the one before it may have changed.
        foe.now_js = each.skills;
        foe.fenshen = each.clones;
        foe.fanji = each.response;
        foe.hp = foe.t_hp;
        striker.getMzl(foe);
        const Heard heard = attack(striker, foe);
        EXPECT_EQ(heard.count(each.body), 1);
        EXPECT_EQ(landings(heard), each.landings);
        // The same number as the line above, which counts landings of any family: together they
        // show that no other family's landing was heard.
        EXPECT_EQ(heard.count(heardAs(family.landing)), each.landings);
        // The launch belongs to the striker and is heard once whatever becomes of the blow.
        EXPECT_EQ(heard.count(heardAs(family.launch)), 1);
    }
}

TEST_F(Blows, ABlastAtOneWhoGetsAwayIsNotHeardLandingAndAnyOtherIsHeardOnTheGround) {
    Rw& bomber = put(5, SidePlayer, {13, 5});
    select(bomber, "足球炸弹MAX");
    Rw& other = put(kImp, SideEnemy, {13, 10});
    // A lone target that dodges gives no landing, but two that both dodge still give one, on the
    // ground. Two targets never make it two landings.
    const struct {
        bool alone, firstDodges, secondDodges;
        size_t landings;
    } cases[] = {{true, true, false, 0},
                 {true, false, false, 1},
                 {false, true, true, 1},
                 {false, true, false, 1},
                 {false, false, true, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(cat(each.alone, each.firstDodges, each.secondDodges));
        bomber.now_js = {SkillSureHit};
        foe.now_js = each.firstDodges ? std::vector{SkillSureDodge} : std::vector<SkillId>{};
        other.now_js = each.secondDodges ? std::vector{SkillSureDodge} : std::vector<SkillId>{};
        foe.hp = foe.t_hp;
        other.hp = other.t_hp;
        const Units targets = each.alone ? Units{&foe} : Units{&foe, &other};
        const Heard heard = hear([&] { begin<MapBeatMC>(bomber, targets, foe.cell()); });
        // The flags add up as numbers: when both dodge, 1 + 1 = 2 cries are expected. The second
        // unit counts only if it is among the targets.
        EXPECT_EQ(heard.count("躲闪"), each.firstDodges + (!each.alone && each.secondDodges));
        EXPECT_EQ(landings(heard), each.landings) << "landings of the blast";
        until([] { return !shown("GetInfo"); }, 90);
    }
    EXPECT_EQ(landings(hear([&] { begin<MapBeatMC>(bomber, Units{}, foe.cell()); })), 1u)
        << "on the bare ground";
}

}  // namespace
