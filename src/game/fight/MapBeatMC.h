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
    /// The striker's chance against the target, rolled.
    Rw::Escape escapeOf(const Rw& target);

    const Units arr;  ///< The targets, in the order in which they are hit.
    size_t n = 0;     ///< The one being hit.
    const std::optional<Cell> center;
    Rw::Escape firstEscape_;  ///< Of the first target, rolled as the animation starts.
};
