#pragma once

#include "game/camp/StorageGrid.h"
#include "game/rws/Equipment.h"

/// Drives the camp's equipment panel for one unit.
class Outfitter {
public:
    Outfitter(Node& panel, Rw& unit);

    void click();
    /// Describes the item under the pointer.
    void hover();

private:
    /// Among those that hold an item.
    std::optional<BodyPart> pointedSlot() const;
    void putOn(int position);
    void takeOff(BodyPart part);
    void showZb();

    Ref<Node> panel_;
    Ref<Rw> unit_;
    StorageGrid storage_;
};
