#pragma once

#include "GameTest.h"
#include "game/SL.h"
#include "game/plots/Plot.h"
#include "game/rws/Cast.h"
#include "game/save/SlotText.h"

inline void PrintTo(Cell cell, std::ostream* out) { *out << cell.row << "," << cell.col; }

/// Plays stages, and forces the conditions that their events wait for.
class StageTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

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

    static void defeatAll(SideCode side) {
        for (const auto& each : Units(Main::side(side))) each->f_die();
    }

    static void put(Rw& moved, Cell cell) {
        Main::mapArr[moved.cell()].dx.dxSide = SideNone;
        Main::mapArr[cell].dx.dxSide = moved.zu_name;
        moved.py = cell.row;
        moved.px = cell.col;
        moved.moveTo(Main::corner(cell));
    }

    static void putBeside(Rw& moved, const Rw& other) {
        put(moved, *Plot::change_wz(moved, other.cell()));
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
        until([] { return !Game::sl->loaded; });
        EXPECT_THAT(playOn(), testing::IsEmpty());
        EXPECT_EQ(Plot::charactersOf(Main::everyone()), before);
    }

    void backToCamp() {
        proceedUntil([this] {
            if (shown("GameOver")) game.click({400, 250});
            return Game::zt == SceneCamp && !Game::turn && !shown("GameOver");
        });
        game.frames(12);
    }

    /// Plays the story stage's end, which must be a win, and gives the lines up to its report.
    Lines expectWin() {
        const Lines heard = playOn();
        EXPECT_EQ(Game::zt, SceneStoryAfter);
        return heard;
    }

    /// From the camp to the side stage's title.
    void enterSideStage(int slot) {
        tap("fb");
        tap(cat("FB.m", slot));
        tap("FB.tips.ok");
        until([] { return Game::zt == SceneBattle && !Game::turn; });
    }

    /// Picks the open menu's row of that name.
    void command(std::string_view label) {
        for (int row = 0; shown(cat("Menu.b", row)); ++row) {
            if (textOf(cat("Menu.b", row)) == label) return tap(cat("Menu.b", row));
        }
        throw std::runtime_error(cat("no menu offers ", label));
    }
};
