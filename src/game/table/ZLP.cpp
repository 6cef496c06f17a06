/*
 * Gathers the loot lists into one row of entries and lays them over the panel's slots. Opening the
 * panel marks the battle busy and stops the battle timer while Main::AI is set; close() undoes
 * both and empties the static lists, so the next panel starts from nothing.
 */
#include "game/table/ZLP.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"

namespace {

constexpr size_t kSlots = 8;

struct Entry {
    const char* kind;  ///< The slot's frame.
    int id;
    std::string count;
};

std::vector<Entry> gathered() {
    std::vector<Entry> entries;
    for (const EquipmentRow& item : ZLP::zb) entries.push_back({"装备", item.zbId, ""});
    for (int material = 0; material < std::ssize(ZLP::cl); ++material) {
        if (ZLP::cl[material] > 0) entries.push_back({"材料", material, cat(ZLP::cl[material])});
    }
    for (const auto& [item, count] : ZLP::dj) {
        if (count > 0) entries.push_back({"道具", item, cat(count)});
    }
    return entries;
}

}  // namespace

ZLP::ZLP() : Clip("ZLP") {
    moveTo({300, 175});
    fillSlots();
    Main::zt = BattleBusy;
    if (Main::AI) Main::timer->stop();
    Sounds::f_sound("确定");
    Game::MC->add(this);
    // The handler sits on Game::MC, so each release there is tested against the button's box.
    onRelease(*Game::MC, [this] {
        if (child("ok").pointerInBox()) close();
    });
}

// The party already owns all of it, so what finds no slot here is not lost.
void ZLP::fillSlots() {
    const auto entries = gathered();
    for (size_t i = 0; i < kSlots; ++i) {
        Clip& slot = clip(cat("b", i));
        slot.visible = i < entries.size();
        if (!slot.visible) continue;
        slot.show(entries[i].kind);
        // Material 0 shows frame 2, and item 3 shows frame 5.
        slot.clip("mc").show(entries[i].id + 2);
        slot.field("n").text = entries[i].count;
    }
}

void ZLP::close() {
    Main::zt = BattleIdle;
    if (Main::AI) Main::timer->start();
    zb.clear();
    cl = {};
    dj.clear();
    Main::zlp_mc = nullptr;
    dismiss();
}
