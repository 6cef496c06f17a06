#pragma once

#include "random/Hand.h"

/// Plays calmly, by the obvious buttons. Wherever it cannot get out, the game is stuck; then it
/// throws.
class PlainPlayer {
public:
    explicit PlainPlayer(Hand& hand) : hand_(hand) {}

    /// The one click that closes what is open, or gets on with the story. None: wait.
    std::optional<Point> wayOut();
    /// To the title, the camp or the player's move, with nothing open. There it makes sure that
    /// the game still answers.
    void comeToRest();
    /// Gives up whatever it is playing.
    void goToTitle();
    /// Clicks something that must be shown.
    void tap(std::string_view path);

private:
    void settle();
    std::optional<Point> wayOutOfBattle();

    Hand& hand_;
};
