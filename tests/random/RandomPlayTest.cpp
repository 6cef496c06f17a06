// A player who clicks at random must not be able to break the game. From the environment:
//
//     MISTIDE_SEED=7       another game (1)
//     MISTIDE_MINUTES=60   game time from each start (15)
//     MISTIDE_TRACE=1      print every press and release

#include <cstdlib>
#include <iostream>

#include "GameTest.h"
#include "game/plots/Plot.h"
#include "game/table/Produce.h"
#include "random/RandomPlayer.h"

namespace {

constexpr int kFramesPerMinute = 60 * Timer::kFramesPerSecond;

int setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

struct Start {
    enum Kind { Title, Camp, Stage, SideStage };

    Kind kind = Title;
    int number = 0;     ///< Of the stage, or the side stage's slot.
    int stagesWon = 0;  ///< At least.

    std::string name() const {
        return std::array{cat("Title"), cat("Camp"), cat("Stage", number),
                          cat("SideStage", number)}[kind];
    }
    std::uint64_t seed() const {
        return setting("MISTIDE_SEED", 1) * 1000ULL + kind * 100 + number;
    }
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name(); }

std::vector<Start> everyStart() {
    std::vector<Start> starts{{Start::Title},           {Start::Camp, 0, 1},
                              {Start::SideStage, 1, 1}, {Start::SideStage, 2, 4},
                              {Start::SideStage, 3, 7}, {Start::SideStage, 4, 10},
                              {Start::SideStage, 11, 1}};
    for (int stage = 1; stage <= 12; ++stage) starts.push_back({Start::Stage, stage, stage - 1});
    return starts;
}

/// So that it wins fights, sees the later events of a stage and has something to craft with.
void favourParty() {
    for (const auto& unit : Rw::t_rw) {
        unit->level += 40;
        unit->b_speed += 6;
        unit->setValue();
        unit->rest();
    }
    for (MaterialRow& material : Produce::cl) material.clCount += 200;
}

/// The enemies that have no twin in the stage, who are those with talks and events, or else all.
Units notableEnemies() {
    const std::vector<int> characters = Plot::charactersOf(Main::mc_arr);
    Units units = Main::mc_arr;
    std::erase_if(units, [&](const Ref<Rw>& unit) {
        return std::count(characters.begin(), characters.end(), unit->index) > 1;
    });
    return units.empty() ? Main::mc_arr : units;
}

/// Puts the party beside them: a random walk seldom gets that far.
void dropBehindTheLines(Dice& dice) {
    if (Game::zt != SceneBattle || Game::mota || Main::mc_arr.empty()) return;
    const Units enemies = notableEnemies();
    for (const auto& unit : Main::p_arr) {
        const auto cell = Plot::change_wz(*unit, dice.oneOf(enemies)->cell());
        if (!cell) continue;
        std::swap(Main::mapArr[unit->cell()].dx.dxSide, Main::mapArr[*cell].dx.dxSide);
        unit->py = cell->row;
        unit->px = cell->col;
        unit->moveTo(Main::corner(*cell));
    }
}

int nodesBelow(const Node& top) {
    int count = 0;
    for (const auto& node : top.children()) count += 1 + nodesBelow(*node);
    return count;
}

class RandomPlay : public GameTest, public testing::WithParamInterface<Start> {
protected:
    RandomPlay() : GameTest(seeded()) {}

    /// Outings from the title and back to it, until the time is up.
    void play(int minutes) {
        toTitle();
        const int aliveAtFirst = aliveAtTitle();
        try {
            while (hand.framesPlayed() < minutes * kFramesPerMinute) {
                setOut();
                roam(minutes * kFramesPerMinute);
                plain.goToTitle();
                ASSERT_EQ(aliveAtTitle(), aliveAtFirst) << hand.lastSteps();
            }
        } catch (const std::exception& fault) {
            FAIL() << fault.what() << "\nframe " << hand.framesPlayed() << ": " << describeGame()
                   << "\nafter:\n"
                   << hand.lastSteps();
        }
    }

    Watcher watcher{store};
    Hand hand{game, watcher, setting("MISTIDE_TRACE", 0) != 0};

private:
    static Driver::Options seeded() {
        Driver::Options options = usualOptions();
        options.seed = GetParam().seed();
        return options;
    }

    /// Without the title's own pictures, which come and go as it is animated.
    int aliveAtTitle() {
        hand.wait(2);
        return Object::liveCount() - nodesBelow(*Game::MC);
    }

    void setOut() {
        const Start& start = GetParam();
        if (start.kind == Start::Title) return;
        const int stagesWon =
            start.kind == Start::Stage ? start.stagesWon : dice.between(start.stagesWon, 12);
        game.type("xg.t", cat(stagesWon + 1));
        tapAll({"newGame", cat("JobMC.b", dice.below(5)), "JobMC.ok"});
        if (stagesWon > 0) plain.comeToRest();
        if (dice.percent(60)) favourParty();
        if (start.kind == Start::SideStage) tapAll({"fb", cat("FB.m", start.number), "FB.tips.ok"});
        if (start.kind == Start::Stage && stagesWon > 0) {
            hand.click(Driver::centreOf(Game::MC->child("ok")));
        }
    }

    void roam(int lastFrame) {
        RandomPlayer random(hand, dice, /*restless=*/dice.percent(50));
        for (int bursts = dice.between(4, 80); bursts > 0; --bursts) {
            random.burst(dice.between(30, kFramesPerMinute));
            if (hand.framesPlayed() >= lastFrame) return;
            if (dice.percent(60)) continue;
            plain.comeToRest();
            if (dice.percent(30)) dropBehindTheLines(dice);
        }
    }

    void tapAll(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) plain.tap(path);
    }

    Dice dice{GetParam().seed()};
    PlainPlayer plain{hand};
};

TEST_P(RandomPlay, BreaksNothing) {
    play(setting("MISTIDE_MINUTES", 15));
    std::cout << "Played " << hand.framesPlayed() / kFramesPerMinute << " minutes.\n";
}

class RandomReplay : public RandomPlay {};

TEST_P(RandomReplay, GivesTheSameGameInAnotherProcess) {
    play(2);
    const std::string digest = cat("digest ", std::to_string(watcher.digest()), ".");
    // In this style the program starts afresh, and plays its own game up to here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((std::cerr << digest, std::_Exit(0)), testing::ExitedWithCode(0),
                testing::HasSubstr(digest));
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(everyStart()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, RandomReplay, testing::Values(Start{Start::Stage, 2, 1}),
                         testing::PrintToStringParamName());

}  // namespace
