/*
 * Lists a unit's learnt skills and casts the chosen one. The static `zt` decides what a release
 * means: in `Listing` it goes to `choose`, otherwise to `pickTarget`. A skill on the caster is
 * cast at once, while the others take the list off the display, dim what cannot be picked and wait
 * for a click on the map. A cast that succeeds ends the list; one that fails leaves it open or
 * brings it back.
 */
#include "game/table/JS_List.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/rws/Rw.h"
#include "game/table/Menu.h"
#include "game/table/ShowInfo.h"

namespace {

constexpr double kDimmed = 0.3;

// Meaningful only in a picking mode: in `Listing` it would answer as for `PickingFoe`.
bool canBePicked(SideCode side) {
    return inPlayerCamp(side) == (JS_List::zt == JS_List::PickingFriend);
}

/// Of the map and of the units that cannot be picked.
void setBystandersAlpha(double alpha) {
    Main::map->alpha = alpha;
    for (const SideCode side : kSides) {
        if (canBePicked(side)) continue;
        for (const auto& unit : Main::side(side)) unit->alpha = alpha;
    }
}

Rw* pickableUnitOn(Cell cell) {
    return Main::mapArr.has(cell) && canBePicked(Main::occupant(cell)) ? Main::unitAt(cell)
                                                                       : nullptr;
}

}  // namespace

JS_List::JS_List(Rw& unit) : Clip("JS_List"), rw(&unit) {
    Main::zt = BattleBusy;
    moveTo({30, 350});
    field("jsp").text = cat("策略 ", unit.jsp, "/", unit.t_jsp);
    for (int slot = 0; slot < ShowInfo::kSkillLines; ++slot) {
        if (unit.hasLearnt(slot)) ShowInfo::showSkill(field(cat("js", slot)), unit, slot);
    }
    Game::MC->add(this);
    livesWith(*Game::MC);  // It is off the display while a target is picked.
    onRelease(*Game::MC, [this] { zt == Listing ? choose() : pickTarget(); });
    onFrame([this] { describe(); });
}

std::optional<int> JS_List::slotUnderPointer() const {
    for (int slot = 0; slot < ShowInfo::kSkillLines; ++slot) {
        if (rw->hasLearnt(slot) && child(cat("js", slot)).pointerInBox()) return slot;
    }
    return std::nullopt;
}

const SkillRow& JS_List::skillIn(int slot) const { return Rw::t_js[rw->js[slot].skill]; }

void JS_List::describe() {
    const auto slot = slotUnderPointer();
    field("jj").text = slot ? skillIn(*slot).jsText : "";
}

void JS_List::choose() {
    if (!pointerOnShape()) {
        make<Menu>(*Main::player);
        return dismiss();
    }
    const auto slot = slotUnderPointer();
    // A skill that costs more than the remaining `jsp` is ignored, and the list stays open.
    if (!slot || rw->jsp < skillIn(*slot).jsCost) return;
    slot_ = *slot;
    switch (skillIn(slot_).jsTarget) {
        case SkillTarget::Self:
            if (castOn(*rw)) dismiss();
            break;
        case SkillTarget::Friend: startPicking(PickingFriend); break;
        case SkillTarget::Foe: startPicking(PickingFoe); break;
    }
}

void JS_List::startPicking(Mode mode) {
    // The mode must be set before the dimming, which reads it to tell which sides to spare.
    zt = mode;
    setBystandersAlpha(kDimmed);
    detach();
}

void JS_List::pickTarget() {
    // The target lookup and the restoring of alpha both depend on `zt`, so they come before the
    // return to `Listing`. Reset earlier, a friend pick would restore the wrong sides and leave
    // the foes dimmed.
    Rw* target = pickableUnitOn(Main::pointerCell());
    setBystandersAlpha(1);
    zt = Listing;
    if (target && castOn(*target)) {
        dismiss();
    } else {
        Game::MC->add(this);
    }
}

bool JS_List::castOn(Rw& target) {
    const SkillId skill = rw->js[slot_].skill;
    // `add_js` can refuse the target; then no sound is played and the caller keeps the list
    // available.
    if (!rw->add_js(target, skill, slot_)) return false;
    const bool heals = skill == SkillRecover || skill == SkillHeal || skill == SkillCure;
    Sounds::f_sound(heals ? "恢复" : "精神");
    return true;
}
