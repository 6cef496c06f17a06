#pragma once

#include "game/table/Pager.h"

/// Drives a clip "StorageGrid" and the page buttons of its panel: the party's equipment, a page at
/// a time.
class StorageGrid {
public:
    static constexpr int kCells = 28;

    /// Items that somebody wears are faded to `wornAlpha`.
    StorageGrid(Node& panel, std::string_view grid, double wornAlpha)
        : pager(panel, kCells), grid_(&panel.child(grid)), wornAlpha_(wornAlpha) {}

    Pager pager;

    void show();
    /// Lets the page buttons have a click. True when the page turned.
    bool click();
    bool pointerOnCells() const { return grid_->pointerInBox(); }
    /// The position in the storage of the item under the pointer.
    std::optional<int> pointedItem() const;

private:
    Node& cell(int number) const { return grid_->child(cat("c", number)); }

    Ref<Node> grid_;
    double wornAlpha_;
};
