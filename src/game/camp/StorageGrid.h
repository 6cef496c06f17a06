#pragma once

#include "game/camp/Pager.h"

/// Drives a clip "Storage": the party's equipment, a page at a time.
class StorageGrid {
public:
    static constexpr int kCells = 28;

    /// Items that somebody wears are faded to `wornAlpha`.
    StorageGrid(Node& clip, double wornAlpha) : clip_(&clip), wornAlpha_(wornAlpha) {}

    Pager pager{kCells};

    void show();
    /// Lets the page buttons have a click. True when the page turned.
    bool click();
    bool pointerOnCells() const { return clip_->child("cells").pointerInBox(); }
    /// The position in the storage of the item under the pointer.
    std::optional<int> pointedItem() const;

private:
    Node& cell(int number) const { return clip_->child(cat("cells.c", number)); }

    Ref<Node> clip_;
    double wornAlpha_;
};
