#pragma once

#include "game/Common.h"

// The battle's short effects. Each puts itself on its layer and removes itself when it is over.

/// A puff on a unit, in the map root unless a layer is given.
class Die : public Clip {
public:
    explicit Die(const Node& at, Node* layer = nullptr);
};

/// A unit's entrance; the unit is hidden until it ends.
class DengChang : public Clip {
public:
    explicit DengChang(Rw& unit);
};

/// A skill's animation. Holds the battle busy, then leaves it idle.
class JS_MC : public Clip {
public:
    JS_MC(const Rw& unit, int skill);
};

class LevelUp : public Clip {
public:
    explicit LevelUp(const Rw& unit);
};

/// Marks an objective cell until the range layer's children are removed.
class AimQu : public Clip {
public:
    explicit AimQu(Cell cell);
};

/// Shows a row of the stage's `lock` while that lock is shut.
class Lock : public Clip {
public:
    explicit Lock(size_t row);
};

class StageTitle : public Clip {
public:
    StageTitle();
};

/// The trail of the walking unit, drifting in the given direction.
class Star : public Clip {
public:
    Star(int dx, int dy);
};
