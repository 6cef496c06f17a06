#pragma once

#include "game/fight/FightScene.h"

/// An area attack: one animation, then a blow for each target. Removes itself when it is over.
class MapBeatMC : public FightScene {
public:
    MapBeatMC(Rw& striker, Units targets, std::optional<Cell> burstCentre = {});

private:
    Ref<Attack_MC> startAnimation() override;
    void f_change() override;
    void endExchange() override;

    void endAction();
    void finish();

    const Units arr;  ///< The targets, in the order in which they are hit.
    size_t n = 0;     ///< The one being hit.
    const std::optional<Cell> center;
};
