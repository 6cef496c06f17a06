#pragma once

#include "game/Game.h"
#include "game/effect/Effects.h"

/// The white flash of a weapon's upgrade.
class BaiPing : public Effect {
public:
    BaiPing() : Effect("BaiPing", *Game::MC) { endWith(*this); }
};
