#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <map>

#include "Printers.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/rws/Rw.h"
#include "hosts/headless/Driver.h"

/// Dictates the next random draws, each in [0, 1); after them every draw is `then`.
class Draws {
public:
    Draws(std::initializer_list<double> draws, double then = 0.5);
    ~Draws();

    /// The draw that makes `randomBelow(100)` give `value`.
    static constexpr double percent(int value) { return (value + 0.5) / 100; }

    int made() const { return made_; }

private:
    std::deque<double> waiting_;
    int made_ = 0;
};

/// Where the cells' occupant codes are not those of the units on the field: a unit off the map, a
/// cell that two of them share, or one whose code is not its unit's side. Empty when all agree.
std::string occupancyFault();

/// A sound device that writes down what it is asked to play, by asset name.
struct SoundRecorder : platform::SoundDevice {
    struct Sound {
        std::string name;
        platform::Playback playback;  ///< With the volume that it was last given.
    };

    void play(int channel, std::string_view ogg, const platform::Playback& playback) override;
    void stop(int) override {}
    void setVolume(int channel, double volume) override;

    /// The names of the sounds started since the last call.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    const Sound& latest() const { return channels.rbegin()->second; }

    std::map<int, Sound> channels;
    std::vector<std::string> heard;
};

/// A sister site that keeps the scores it is sent.
struct ScoreKeeper : SisterService {
    void recomGame() override {}
    void submitScore(int score) override { scores.push_back(score); }

    std::vector<int> scores;
};

/// The whole game, standing at its intro, played through real input. The helpers that cannot get
/// where they are going throw, which fails the test.
class GameTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    /// In the talk box, clear of its choices.
    static constexpr Point kTalkSpot{600, 485};

    /// With the debug controls. A fixture that needs another start passes its own options.
    static Driver::Options usualOptions();
    explicit GameTest(Driver::Options options = usualOptions());

    /// Clicks what `Driver::find` finds.
    void tap(std::string_view path);
    static bool shown(std::string_view path);
    static std::string textOf(std::string_view path);
    static Color colorOf(std::string_view path);
    /// Where a cell's centre shows, with the camera as it is.
    static Point inView(Cell cell) { return Main::MC->toView()(Main::centre(cell)); }
    /// The page's picture in the battle's map layer, with its chests on it.
    static Node& groundPicture();
    /// Runs frames until the condition holds.
    void until(const std::function<bool()>& condition, int mostFrames = 3000);
    void untilShown(std::string_view path);
    /// Until a load that has begun is over and its curtain is gone.
    void untilLoaded();

    void toTitle();
    /// Chooses a job and skips the prologue: stage 1's battle scene, with its title playing.
    void newGame(int job = 0);
    /// The camp of a new game that has won `stagesWon` (1..12), with the roster that goes with it.
    void toCamp(int stagesWon, int job = 0);
    /// From the camp, through the story, to the next stage's battle scene with its title playing.
    void depart();
    /// From the intro to a story stage's battle scene with its title playing.
    void toStage(int stage, int job = 0);
    /// From the intro to the player's first idle moment in a story stage, everyone deployed.
    void toBattle(int stage, int job = 0);
    /// From the camp to a side stage's battle scene with its title playing.
    void departForSideStage(int slot);
    /// From the camp to the player's first idle moment in a side stage, everyone deployed.
    void enterSideStage(int slot);
    /// From a stage's end, through its report and story or its defeat screen.
    void untilCampOrTitle();
    /// From the start of a small battle: puts the party down on the first free cells of the row
    /// from its third column on, accepts, and plays on to the player's first move.
    void placePartyInRow(int row);

    void clickTalk() { game.click(kTalkSpot); }
    static Lines menuRows();
    /// Picks the open menu's row of that name.
    void command(std::string_view label);
    void endTurn();
    /// Leaves the rest of the player's turn to the AI.
    void autoBattle();

    /// Puts a new unit on the field at once, whatever the ground.
    static Rw& addUnit(Rw& unit, SideCode side, Cell cell);
    /// Sets a unit down on another cell, without a walk.
    static void moveUnit(Rw& unit, Cell cell);
    static void moveBeside(Rw& unit, const Rw& other);
    static void defeatAll(SideCode side);

    /// One step towards getting on with the game: clicks through talk, objectives, reports and
    /// loot, deploys as many units as may go, confirms forecasts of attacks on the player's units,
    /// or else runs a frame.
    void proceed();
    void proceedUntil(const std::function<bool()>& condition, int mostSteps = 30000);
    /// The player may give an order.
    static bool playersMove();

    MemoryStorage store;
    Driver game;

private:
    void deployEveryone();
};
