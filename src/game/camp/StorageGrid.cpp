/*
 * Draws one page of `Rw::t_zb` and maps the pointer back to a position in it, both through
 * entryIn().
 */
#include "game/camp/StorageGrid.h"

#include "game/rws/Rw.h"
#include "game/table/ShowInfo.h"

void StorageGrid::show() {
    pager.show(Rw::t_zb.size());
    for (int i = 0; i < kCells; ++i) {
        const std::optional<int> position = pager.entryIn(i);
        const EquipmentRow* item = position ? &Rw::t_zb[*position] : nullptr;
        ShowInfo::showZbCell(cell(i), item);
        // Set for every cell, since cells are reused and would keep an earlier page's fade.
        cell(i).alpha = item && item->jbEquipped ? wornAlpha_ : 1;
    }
}

bool StorageGrid::click() {
    if (!pager.click()) return false;
    show();
    return true;
}

std::optional<int> StorageGrid::pointedItem() const {
    for (int i = 0; i < kCells; ++i) {
        if (cell(i).pointerInBox()) return pager.entryIn(i);
    }
    return std::nullopt;
}
