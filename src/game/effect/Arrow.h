#pragma once

#include "game/Common.h"

enum TutorialStep {
    TutorialOff = -1,
    TutorialLeader,
    TutorialFightRow,
    TutorialWeapon,
    TutorialTarget,
    TutorialAttackOk,
    TutorialEndTurn,
    TutorialEndTurnOk,
    TutorialDone,
};

/// The tutorial arrow. It follows `zt`, which the battle and its windows move on.
class Arrow : public Clip {
public:
    static inline TutorialStep zt = TutorialOff;
    static inline bool b_hide = false;
    static inline bool b_end = false;  ///< Remove it on its next frame.

    explicit Arrow(TutorialStep step = TutorialLeader);

    /// The row of the leader's weapons that it points at.
    static int weaponRow();

private:
    void showArrow();
    void moveToStep();
    bool hidden() const;
    void finish();

    TutorialStep shown_ = TutorialOff;
};
