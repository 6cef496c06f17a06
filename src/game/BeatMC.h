#pragma once

#include "game/fight/FightScene.h"

/// A duel with its counter-attack, a heal or a resupply. Removes itself when it is over.
class BeatMC : public FightScene {
public:
    BeatMC(Rw& striker, Rw& struck);

    /// The lines from which a unit answers a blow that it has just taken.
    static const std::vector<std::string>& linesAfter(const Rw& struck, int damage);

private:
    enum Exchange { FirstBlow = 1, Counter };

    Rw& actor() const { return turn == Counter ? *mc : *pl; }
    Rw& receiver() const { return turn == Counter ? *pl : *mc; }

    Ref<Attack_MC> startAnimation() override;
    void f_change() override;
    void endExchange() override;

    void startCounter();
    void finish();
    void f_black(double othersAlpha) const;

    const Ref<Rw> mc;  ///< The defender, or the unit that is helped.
    Exchange turn = FirstBlow;
    Rw::Escape escape_;  ///< Of the blow whose animation plays.
};
