#pragma once

#include "game/Common.h"
#include "game/maps/Terrain.h"

/// Hosts one weapon's animation, `mc` on the frame of its id, and removes itself at its end. The
/// animation's frame scripts (clips/CombatScripts.cpp) move the host and reach the fighters by it.
class Attack_MC : public Clip {
public:
    static inline Direction fx = Direction::Up;  ///< Where a beam points.

    /// For a duel.
    Attack_MC(Rw& striker, Rw& target, int animation, bool lands = true);
    /// For an area attack.
    Attack_MC(Rw& striker, std::optional<Cell> burstCentre, int animation, bool lands = true);

    const Ref<Rw> mc1;  ///< The striker.
    const Ref<Rw> mc2;  ///< The target of a duel.
    const bool lands;   ///< False for a blow that gets away, which is heard only going past.
    // Cell centres in map pixels. Without a target or a burst's centre, both are the striker's.
    Point from;  ///< A shouldered gun shifts it.
    const Point to;
    bool restoresStriker = false;  ///< At the end; otherwise that is left to the scene.

    /// Whether the animation is over; if so, the host is gone. The scene asks before the host's own
    /// turn in the frame, so that no empty frame comes between the impact and the hit.
    bool endIfOver();

    /// The lightning overlay goes with the host at the latest.
    void showLightning();
    void hideLightning();

private:
    Attack_MC(Rw& striker, Rw* target, Cell aim, int animation, bool lands);
    ~Attack_MC() override;

    void f();
    void followLabel();

    Ref<Clip> lightning_;
};
