/*
 * Asks whether to sell the item at position num of Rw::t_zb and, on "ok", pays its price and
 * removes it. Units refer to items by position, so the removal and the closeGap() pass over the
 * roster belong together. Produce::sell then reports the sale.
 */
#include "game/table/SellZb.h"

#include "game/Game.h"
#include "game/Sounds.h"
#include "game/rws/Rw.h"
#include "game/table/Produce.h"
#include "game/table/ShowInfo.h"

namespace {

int priceOf(const EquipmentRow& item) {
    constexpr std::array kByRank{3000, 4000, 8000, 10000, 15000};
    return kByRank[static_cast<size_t>(item.zbRank)];
}

/// Keeps a unit's slots on the same items now that one has left the storage.
void closeGap(Rw& unit, int sold) {
    // With item 3 sold, slots holding 1, 3 and 5 become 1, kNoItem and 4. Only a unit that wore
    // the item needs its values worked out again, as the others keep the same items.
    bool woreIt = false;
    for (int& position : unit.zb) {
        if (position == sold) {
            position = Rw::kNoItem;
            woreIt = true;
        } else if (position > sold) {
            --position;
        }
    }
    if (woreIt) unit.setValue();
}

}  // namespace

SellZb::SellZb(int position) : Clip("SellZb"), num(position) {
    const EquipmentRow& item = Rw::t_zb.at(num);
    ShowInfo::showZbCell(child("pic"), &item);
    ShowInfo::showZbName(field("n"), &item);
    field("m").text = cat(priceOf(item));
    child("worn").visible = item.jbEquipped;
    Game::ROOT->add(this);
    onRelease(*this, [this] { mouseUp(); });
}

void SellZb::mouseUp() {
    if (child("back").pointerInBox()) {
        dismiss();
    } else if (child("ok").pointerInBox()) {
        sell();
        Sounds::f_sound("装备");
        dismiss();
    }
}

void SellZb::sell() const {
    Game::money += priceOf(Rw::t_zb.at(num));
    Rw::t_zb.erase(Rw::t_zb.begin() + num);
    for (const auto& unit : Rw::t_rw) closeGap(*unit, num);
    Produce::sell = true;
}
