#pragma once

#include "game/Common.h"
#include "game/table/Pager.h"

class Plot;

/// The deployment list.
class Rw_list : public Clip {
public:
    static inline int sendRw = 0;  ///< Roster units sent into this battle.

    explicit Rw_list(Plot& plot);

private:
    static constexpr int kRows = 8;

    void chooseFixedUnits();
    bool isChosen(const Rw& unit) const;
    bool isFixed(const Rw& unit) const;
    /// Null for an empty row.
    Rw* unitInRow(int row) const;
    void showPage();
    void showRow(Node& row, const Rw* unit) const;
    void mouseUp();
    void toggle(Rw* unit);
    void deploy();

    Ref<Plot> plot_;
    Units roster_;      ///< In the order shown.
    Units chosen_;      ///< Those already on the field, then the picks in their order.
    size_t fixed_ = 0;  ///< So many at the front of `chosen_` cannot be taken out.
    Pager pager_{*this, kRows};
};
