#include "game/SL.h"

#include "game/Game.h"
#include "game/Gd.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/save/GetDateAndTime.h"
#include "game/save/LiveState.h"
#include "game/save/SlotText.h"

namespace {

bool battleIsInMotion() {
    if (Game::zt != SceneBattle) return false;
    const bool acting =
        Main::zt == BattleWalking || Main::zt == BattleConfirmed || Main::zt == BattleStrike;
    return acting || Main::AI || Main::gd || PlotMC::zt != ScriptIdle;
}

/// Whatever the portal hands over that is not an object holds no slot to speak of.
bool isAnObject(std::string_view json) {
    const size_t first = json.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && json[first] == '{';
}

}  // namespace

SL::SL() {
    for (int number = 1; number <= kMemorySlots; ++number) {
        memorySlot(number) = readSlot(sss.slotText(number));
    }
}

void SL::f_save(SaveSlot& slot) const {
    slot.ss = &slot == &Game::ss ? nullptr : std::make_shared<const SaveSlot>(Game::ss);
    slot.b_d = GetDateAndTime::init();
    slot.saved = true;
    captureGame(slot);
}

void SL::f_load(SaveSlot& slot) {
    // A battle from a slot without a snapshot has no camp to go back to: the party stays as it is.
    if (!slot.saved) return;

    sss.countLoad(slot.num);
    flush();  // Only the count is at stake: a full disk must not lock the player out.
    restoreGame(slot);
    if (&slot == &Game::ss) return;

    Game::ss = slot.ss ? *slot.ss : SaveSlot{};
    resumeBattle(slot);
}

void SL::resumeBattle(SaveSlot& slot) {
    loaded = true;
    _plot = PlotMC::createPlot();
    restoreStage(slot, *_plot);
    Main::AI = false;

    if (slot.pl_px && slot.pl_py) {
        Rw& walker = *Main::p_arr.front();
        walker.px = *std::exchange(slot.pl_px, std::nullopt);
        walker.py = *std::exchange(slot.pl_py, std::nullopt);
    }
    Main::gd = make<Gd>(Game::zt == SceneBattle ? Gd::LoadInBattle : Gd::Load);
}

void SL::f_update(SaveSlot& snapshot) const {
    captureParty(snapshot);
    // Where the party stood in the small battle means nothing in the dungeon.
    for (UnitRecord& record : snapshot.t_rw) {
        record.haveAction = false;
        record.px = record.py = record.page = 0;
    }
}

bool SL::saveTo(int number) {
    SaveSlot slot = currentSlot();
    std::string before = std::exchange(sss.slotText(number), writeSlot(slot));
    if (!flush()) {
        sss.slotText(number) = std::move(before);
        return false;
    }
    memorySlot(number) = {std::move(slot)};
    return true;
}

void SL::autoSave() {
    memorySlot(kAutoSlot) = {currentSlot()};
    sss.slotText(kAutoSlot) = writeSlot(memorySlot(kAutoSlot).slot);
    flush();
}

SaveSlot SL::currentSlot() const {
    SaveSlot slot;
    f_save(slot);
    return slot;
}

std::string SL::currentSlotJson() const { return writeSlot(currentSlot()); }

std::string SL::cloudSlotJson() const {
    if (!battleIsInMotion()) return currentSlotJson();
    const SaveSlot& autosave = slots_[kAutoSlot - 1].slot;
    if (autosave.saved && autosave.num == Game::num) return writeSlot(autosave);
    SaveSlot slot = currentSlot();
    slot.pl = slot.mc = slot.pp = slot.mmc = {};
    return writeSlot(slot);
}

void SL::receiveCloudSlot(int index, std::string_view json) {
    if (loaded || index < 0 || index >= kMemorySlots) return;
    // Nothing, or no slot at all, must not take the place of the one in memory.
    MemorySlot arrived = isAnObject(json) ? readSlot(json) : MemorySlot{};
    if (arrived.isEmpty())
        return platform::warn("portal: the cloud slot that arrived holds nothing");
    memorySlot(index + 1) = std::move(arrived);
}
