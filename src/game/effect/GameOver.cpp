/*
 * Ignores clicks until its last frame, then sets `Game::turn` and removes itself.
 */
#include "game/effect/GameOver.h"

#include "game/Game.h"

GameOver::GameOver() : Clip("GameOver") {
    y = 180;
    Game::MC->add(this);
    onRelease(*Game::MC, [this] {
        if (!atLastFrame()) return;
        Game::turn = true;
        dismiss();
    });
}
