#pragma once

#include "game/Common.h"

/// A unit's status and weapons, and the choice of a weapon.
class Window : public Clip {
public:
    enum Page { Status = 1, Weapons };

    explicit Window(Rw& unit, Page page = Weapons);

private:
    void showPage(Page page);
    bool canUse(int row) const;
    /// The row that a click would pick now.
    std::optional<int> rowUnderPointer() const;
    void mouseUp();
    void goBack();
    void turnPage();
    void choose(int row);

    Ref<Rw> pl;          ///< The unit shown.
    bool picksCounter_;  ///< Opened from the forecast, for a unit under attack.
};
