#pragma once

#include "game/Common.h"

/// One of the battle's effects: it puts itself on its layer, and clicks go through it.
class Effect : public Clip {
protected:
    Effect(std::string_view timeline, Node& layer, Point at = {});

    /// Removes the effect, then calls `then`, when `timeline` (itself or a part) is at its end.
    void endWith(const Clip& timeline, platform::Action then = {});
};

/// A puff of smoke.
class Die : public Effect {
public:
    /// On a unit, in the map root unless a layer is given.
    explicit Die(const Node& at, Node* layer = nullptr);
    explicit Die(Point centre, Node* layer = nullptr);

    /// Makes it a death rather than mere dust.
    void showFall() { child("fall").visible = true; }
};

/// A unit's entrance; the unit is hidden until it ends.
class DengChang : public Effect {
public:
    explicit DengChang(Rw& unit);

private:
    ~DengChang() override;

    const Ref<Rw> unit_;
};

/// A skill's animation. Holds the battle busy, then leaves it idle.
class JS_MC : public Effect {
public:
    JS_MC(const Rw& unit, int skill);
};

class LevelUp : public Effect {
public:
    explicit LevelUp(const Rw& unit);
};

/// An overlay on the whole view, until whoever made it dismisses it.
class HJ : public Effect {
public:
    explicit HJ(std::string_view label);
};

/// Marks an objective cell until the range layer's children are removed.
class AimQu : public Effect {
public:
    explicit AimQu(Cell cell);
};

/// Shows a row of the stage's `lock` while that lock is shut.
class Lock : public Effect {
public:
    explicit Lock(size_t row);
};

/// Opens a fresh battle, and leaves it busy for the first round's script.
class StageTitle : public Effect {
public:
    StageTitle();
};

/// The trail of the walking unit, drifting in the given direction.
class Star : public Effect {
public:
    Star(int dx, int dy);
};
