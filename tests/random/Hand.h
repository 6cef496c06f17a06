#pragma once

#include <deque>
#include <random>

#include "hosts/headless/Driver.h"
#include "random/Watcher.h"

/// The players' own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    int below(size_t count) { return static_cast<int>(engine_() % count); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool percent(int chance) { return below(100) < chance; }
    auto oneOf(const auto& list) { return list[below(std::size(list))]; }
    /// A whole pixel.
    Point within(const Rect& box);

private:
    std::mt19937_64 engine_;
};

/// All input and time pass through here, so that every frame is watched and the last steps before a
/// fault can be told.
class Hand {
public:
    /// With `traces` it also prints each step, for the faults that end the process.
    Hand(Driver& game, Watcher& watcher, bool traces)
        : game_(game), watcher_(watcher), traces_(traces) {}

    void move(Point to) { game_.move(to); }
    void press(Point at);
    void release(Point at);
    /// No frame passes.
    void click(Point at);
    void wait(int frames);
    /// Where a cell is in the view, after scrolling to it if it lay at the rim or beyond.
    Point reach(Cell cell);

    int framesPlayed() const { return framesPlayed_; }
    std::string lastSteps() const;

private:
    void note(std::string_view step, Point at);

    Driver& game_;
    Watcher& watcher_;
    bool traces_;
    int framesPlayed_ = 0;
    std::deque<std::string> steps_;
};
