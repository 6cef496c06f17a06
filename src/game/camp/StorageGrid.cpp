#include "game/camp/StorageGrid.h"

#include "game/ShowInfo.h"
#include "game/rws/Rw.h"

namespace {

int storedItems() { return static_cast<int>(Rw::t_zb.size()); }

}  // namespace

void StorageGrid::show() {
    pager.show(*clip_, storedItems());
    for (int i = 0; i < kCells; ++i) {
        const int position = pager.top() + i;
        const EquipmentRow* item = position < storedItems() ? &Rw::t_zb[position] : nullptr;
        ShowInfo::showZbCell(cell(i), item);
        cell(i).alpha = item && item->jbEquipped ? wornAlpha_ : 1;
    }
}

bool StorageGrid::click() {
    if (!pager.click(*clip_, storedItems())) return false;
    show();
    return true;
}

std::optional<int> StorageGrid::pointedItem() const {
    for (int i = 0; i < kCells && pager.top() + i < storedItems(); ++i) {
        if (cell(i).pointerInBox()) return pager.top() + i;
    }
    return std::nullopt;
}
