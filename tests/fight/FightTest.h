#pragma once

#include "GameTest.h"
#include "game/BeatMC.h"
#include "game/fight/MapBeatMC.h"
#include "game/rws/Cast.h"

/// The first stage's battle, with room in the cabin's hall for fights that a test sets up.
class FightTest : public GameTest {
protected:
    static constexpr int kImp = 25;
    static constexpr int kSoldier = 33;

    explicit FightTest(Driver::Options options = usualOptions()) : GameTest(std::move(options)) {
        toBattle(1);
    }

    /// A sturdy unit that always hits, with its first ordinary weapon at the ready.
    static Rw& put(int character, SideCode side, Cell cell) {
        const Ref<Rw> unit = Rw::create(character);
        unit->hp = unit->t_hp = 100000;
        unit->mzl = 100;
        unit->now_w = unit->wp.front().isOrdinary() ? 0 : 1;
        return addUnit(*unit, side, cell);
    }

    /// How many attack animations the characters' weapons use between them.
    static constexpr size_t kAnimationsInUse = 61;

    /// Calls `visit` with every character as `create` makes it, the leader once in each job, and
    /// again once it has taken its second form, if it has one.
    static void forEveryFighter(const std::function<Ref<Rw>(int character)>& create,
                                const std::function<void(Rw&)>& visit) {
        constexpr int kLeaderJobs = 5;
        const auto inEachForm = [&](int character) {
            const Ref<Rw> unit = create(character);
            visit(*unit);
            if (unit->bianShen == 0) return;
            unit->changeForm(2);
            visit(*unit);
        };
        for (Rw::leaderJob = 0; Rw::leaderJob < kLeaderJobs; ++Rw::leaderJob) {
            inEachForm(cast::kLeader);
        }
        Rw::leaderJob = 0;
        for (int character = 1; character < Rw::kCharacters; ++character) inEachForm(character);
    }

    /// The unit's weapons that attack.
    static std::vector<WeaponRow> attacksOf(const Rw& unit) {
        std::vector<WeaponRow> rows;
        for (const WeaponRow& weapon : unit.wp) {
            if (!weapon.isSupport() && !weapon.isField()) rows.push_back(weapon);
        }
        return rows;
    }

    static void select(Rw& unit, std::string_view weapon) {
        for (unit.now_w = 0; unit.weapon().wpName != weapon;) ++unit.now_w;
    }

    /// Starts a scene as the battle does, in the striker's phase.
    template <class Scene, class... Arguments>
    void begin(Rw& striker, Arguments&&... arguments) {
        Main::turn = striker.zu_name;
        Main::zt = BattleStrike;
        scene_ = make<Scene>(striker, std::forward<Arguments>(arguments)...);
    }

    /// Starts the scene that the striker's selected weapon plays on the target: a duel, or an area
    /// attack that takes in the target alone.
    void beginAttack(Rw& striker, Rw& target) {
        const WeaponShape::Kind shape = striker.weapon().wpMap.kind;
        if (shape == WeaponShape::Single) return begin<BeatMC>(striker, target);
        const bool hasCentre = shape == WeaponShape::Burst;
        begin<MapBeatMC>(striker, Units{&target},
                         hasCentre ? std::optional(target.cell()) : std::nullopt);
    }

    /// Plays the scene to its end. Returns the floating texts that it showed.
    std::vector<std::string> playOut() {
        std::vector<std::string> texts;
        const int change = *scene_->frameOf("change");
        until([this] { return scene_->parent() != nullptr; }, 30);
        until([&] {
            if (scene_->frame() == change + 1) texts.push_back(scene_->field("tt.pop.t").text);
            return !scene_->parent();
        });
        scene_ = nullptr;
        return texts;
    }

    /// Nothing of a fight is left on the view.
    static void expectViewRestored() {
        for (const auto& unit : Main::everyone()) {
            EXPECT_EQ(unit->alpha, 1) << unit->id;
            EXPECT_EQ(unit->zt, UnitAlive) << unit->id;
        }
        EXPECT_EQ(Main::map->alpha, 1);
        EXPECT_EQ(Main::map->tint, Tint{});
        EXPECT_EQ(Game::MC->tint, Tint{});
        EXPECT_EQ(Game::MC->clip("bg").frame(), 1);
        EXPECT_EQ(Driver::talk(), "");
        EXPECT_THAT(Driver::open(), testing::Each(testing::Not(testing::AnyOf("HJ", "Attack_MC"))));
    }

    /// The scene that `begin` started, until `playOut` ends it.
    Clip& scene() const { return *scene_; }

    /// No criticals, blocks, clones or materials, unless the odds are better than even.
    Draws evenDraws{0.5};

private:
    Ref<Clip> scene_;
};
