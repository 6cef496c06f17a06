/*
 * Turns the pointer's place on the equipment panel into changes of what the unit wears. A click on
 * an unworn storage item puts it on, one on a filled slot takes it off, and any other goes to the
 * storage's page buttons. The unit's `zb` holds positions in `Rw::t_zb`, and `jbEquipped` in the
 * row mirrors it, so putOn() and takeOff() change both together.
 */
#include "game/camp/Outfitter.h"

#include "game/Sounds.h"
#include "game/rws/Rw.h"
#include "game/table/ShowInfo.h"

namespace {

constexpr double kWornAlpha = 0.4;

Node& slotOf(const Node& panel, BodyPart part) {
    return panel.child(cat("zb", static_cast<int>(part)));
}

}  // namespace

Outfitter::Outfitter(Node& panel, Rw& unit)
    : panel_(&panel), unit_(&unit), storage_(panel, "mc", kWornAlpha) {
    panel.field("id").text = unit.id;
    panel.clip("pic").show(unit.index + 1);
    ShowInfo::clearZbInfo(panel.child("zb_info"));
    showZb();
}

void Outfitter::click() {
    // A worn item is refused here, whoever wears it, so one row can't land in two units' slots.
    if (const auto position = storage_.pointedItem(); position && !Rw::t_zb[*position].jbEquipped) {
        putOn(*position);
        Sounds::f_sound("装备2");
    } else if (const auto part = pointedSlot()) {
        takeOff(*part);
        Sounds::f_sound("装备");
    } else {
        storage_.click();
        return;
    }
    unit_->setValue();
    showZb();
}

void Outfitter::hover() {
    Node& about = panel_->child("zb_info");
    if (const auto part = pointedSlot()) {
        ShowInfo::showZbInfo(about, *Equipment::worn(*unit_, *part), true);
    } else if (const auto position = storage_.pointedItem()) {
        ShowInfo::showZbInfo(about, Rw::t_zb[*position], true);
    } else {
        ShowInfo::clearZbInfo(about);
    }
}

std::optional<BodyPart> Outfitter::pointedSlot() const {
    for (const BodyPart part : kBodyParts) {
        // Empty slots are passed over, which lets hover() dereference worn() without a test.
        if (Equipment::worn(*unit_, part) && slotOf(*panel_, part).pointerInBox()) return part;
    }
    return std::nullopt;
}

void Outfitter::putOn(int position) {
    EquipmentRow& item = Rw::t_zb[position];
    // Without this the replaced item would stay marked as worn though no slot holds it.
    takeOff(item.zbPart);
    unit_->zb[item.zbPart] = position;
    item.jbEquipped = true;
}

void Outfitter::takeOff(BodyPart part) {
    const int position = std::exchange(unit_->zb[part], Rw::kNoItem);
    if (position != Rw::kNoItem) Rw::t_zb.at(position).jbEquipped = false;
}

void Outfitter::showZb() {
    storage_.pager.page = 0;
    storage_.show();
    for (const BodyPart part : kBodyParts) {
        Node& slot = slotOf(*panel_, part);
        const EquipmentRow* item = Equipment::worn(*unit_, part);
        ShowInfo::showZbCell(slot, item);
        ShowInfo::showZbName(slot.field("n"), item, colors::kDisabled);
    }
}
