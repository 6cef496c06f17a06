#pragma once

#include "GameTest.h"
#include "game/SL.h"
#include "game/plots/Plot.h"
#include "game/rws/Cast.h"
#include "game/save/SlotText.h"

/// Plays stages, and forces the conditions that their events wait for.
class StageTest : public GameTest {
protected:
    /// A character on the field.
    static Rw& unit(int character) {
        Rw* found = Plot::search_Rw(character);
        if (!found) throw std::runtime_error(cat("character ", character, " is not on the field"));
        return *found;
    }

    static int inRoster(int character) {
        const std::vector<int> roster = Plot::charactersOf(Rw::t_rw);
        return static_cast<int>(std::count(roster.begin(), roster.end(), character));
    }

    static void defeat(int character) { unit(character).f_die(); }

    /// Makes a stage by its class's name, "Plot3" or "FB_Plot2", in the mode it is played in.
    static Ref<Plot> build(std::string_view name) {
        Game::xzc = name.starts_with("XZC");
        Game::fb = Game::xzc || name.starts_with("FB");
        return Plot::create(cat("plots.", name));
    }

    /// How many enemies of the group have orders to move.
    static int advancing(int group) {
        const auto counts = [group](const auto& each) {
            return each->group == group && each->ai_move == AiMove;
        };
        return static_cast<int>(std::count_if(Main::mc_arr.begin(), Main::mc_arr.end(), counts));
    }

    static bool battleIsOver() { return Game::zt != SceneBattle || shown("GameOver"); }

    /// Proceeds until the condition holds, and gives what the talk box said meanwhile.
    Lines listenUntil(const std::function<bool()>& condition) {
        Lines heard;
        proceedUntil([&] {
            const std::string line = Driver::talk();
            if (!line.empty() && (heard.empty() || heard.back() != line)) heard.push_back(line);
            return condition();
        });
        return heard;
    }

    /// Plays whatever is due, until the player has had the move for a while or the battle is over.
    Lines playOn() {
        constexpr int kQuietFrames = 12;
        int quiet = 0;
        return listenUntil([&] {
            quiet = playersMove() ? quiet + 1 : 0;
            return quiet == kQuietFrames || battleIsOver();
        });
    }

    /// Skips the fighting in between.
    Lines playRound(int round) {
        Main::round = round;
        return playOn();
    }

    /// Saves and loads again. Nothing may be said, and nobody may come or go.
    void reload() {
        constexpr int kSlot = 2;
        const std::vector<int> before = Plot::charactersOf(Main::everyone());
        ASSERT_TRUE(Game::sl->saveTo(kSlot));
        MemorySlot& memory = Game::sl->memorySlot(kSlot);
        memory = readSlot(Game::sl->currentSlotJson());
        const auto fault = faultOf(memory);
        ASSERT_FALSE(fault) << fault->detail;
        Game::sl->f_load(memory.slot);
        untilLoaded();
        EXPECT_THAT(playOn(), testing::IsEmpty());
        EXPECT_EQ(Plot::charactersOf(Main::everyone()), before);
    }

    void backToCamp() {
        untilCampOrTitle();
        ASSERT_EQ(Game::zt, SceneCamp);
    }

    /// Plays the story stage's end, which must be a win, and gives the lines up to its report.
    Lines expectWin() {
        const Lines heard = playOn();
        EXPECT_EQ(Game::zt, SceneStoryAfter);
        return heard;
    }
};
