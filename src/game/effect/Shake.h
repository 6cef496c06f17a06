#pragma once

#include "game/Common.h"

/// Jolts the map up and down in three ticks, with a flash until the first. It outlives whatever
/// began it, so that the camera and the colours always come back.
class Shake : public Object {
public:
    /// A quick one with a white flash, for explosions.
    static void ofBlast();
    /// A slower one that reddens the ground or, for a critical blow, whitens the view.
    static void ofBlow(bool critical);

    Shake(int tickMilliseconds, Node& flashed, Color flash);

private:
    void displace(double offset);
    void tick();
    void settle();

    static inline Ref<Shake> running_;

    const Ref<Node> camera_;
    const Ref<Node> flashed_;
    Tint plain_;
    double rest_ = 0;    ///< The camera's height without the shake,
    double offset_ = 0;  ///< and how far from it the shake has put it.
    size_t ticks_ = 0;
};
