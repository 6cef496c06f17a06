#pragma once

#include "game/Common.h"

struct SkillRow;

/// The skill list, and the choice of a target for a skill.
class JS_List : public Clip {
public:
    enum Mode { Listing = 1, PickingFriend, PickingFoe };

    static inline Mode zt = Listing;

    explicit JS_List(Rw& unit);

private:
    /// Among the skills that the unit has learnt.
    std::optional<int> slotUnderPointer() const;
    const SkillRow& skillIn(int slot) const;
    void describe();
    void choose();
    void startPicking(Mode mode);
    void pickTarget();
    bool castOn(Rw& target);

    Ref<Rw> rw;     ///< The caster.
    int slot_ = 0;  ///< Of the chosen skill.
};
