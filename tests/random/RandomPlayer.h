#pragma once

#include "random/PlainPlayer.h"

/// Clicks, drags and dithers without regard for what the game is doing. It aims well enough, often
/// enough, to fight, explore, save, load and give up.
class RandomPlayer {
public:
    /// Only a restless one means to save, load or give up. The other gets further into a stage.
    RandomPlayer(Hand& hand, Dice& dice, bool restless)
        : hand_(hand), dice_(dice), restless_(restless) {}

    /// Plays in one mood for about so many frames, and lets go of the button.
    void burst(int frames);

private:
    void gesture();
    void drag(Point from);
    void pause();

    Point aim();
    Point aimAtAnything();
    std::optional<Point> aimWithPurpose();
    std::optional<Point> aimInBattle();
    std::optional<Point> aimOnOwnMove();
    std::optional<Point> aimAtPartOf(const Node& top);
    std::optional<Point> aimAtOneOf(const std::vector<std::string>& paths);
    std::optional<Point> aimAtOneOf(const std::vector<Cell>& cells);
    std::vector<Cell> destinations();

    Hand& hand_;
    Dice& dice_;
    bool restless_;
    // The mood, in percent of its gestures.
    int purpose_ = 0;  ///< Aimed at what gets on with the game.
    int haste_ = 0;    ///< Followed by the next within a frame or two.
};
