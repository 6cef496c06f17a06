#pragma once

#include "game/Common.h"
#include "game/save/SaveSlot.h"
#include "game/save/SlotCheck.h"
#include "game/save/Store.h"

/// The save store: the slots in memory and on disk, and the way between a slot and the live game.
class SL {
public:
    static constexpr int kAutoSlot = 1;
    static constexpr int kMemorySlots = 10;  ///< Numbered from 1.

    SL();

    /// The stage object that a load has built, until the next script player takes it.
    static inline Ref<Plot> _plot;
    /// A load is being applied, from `f_load` to the end of its curtain.
    bool loaded = false;

    void f_save(SaveSlot& slot) const;
    /// For the two snapshots, and for slots that `faultOf` has nothing against.
    void f_load(SaveSlot& slot);
    /// Brings a snapshot's money, storage, materials and roster up to date.
    void f_update(SaveSlot& snapshot) const;

    MemorySlot& memorySlot(int number) { return slots_.at(number - 1); }
    /// Saves the running battle and writes the store. On false the slot holds what it held before.
    bool saveTo(int number);
    /// Saves into slot 1. If the store cannot be written now, its next write takes the save along.
    void autoSave();
    /// Writes the store. False when it could not be written.
    bool flush() { return sss.write(); }
    /// As the program ends.
    void close() { sss.close(); }

    /// Battles begun, over all plays.
    int battleCount() const { return sss.battleCount(); }
    /// Counts a fresh battle and returns its serial.
    int beginBattle() { return sss.beginBattle(); }
    int loadCount(int battleSerial) const { return sss.loadCount(battleSerial); }

    /// The slot that `f_save` would write now.
    std::string currentSlotJson() const;
    /// The same, for the portal, which asks at any moment. No load can resume half a walk, fight or
    /// script, so meanwhile it gets this battle's autosave or, before the first, no battle.
    std::string cloudSlotJson() const;
    /// Puts a slot from the portal's cloud, unchecked outside input, into memory slot `index` + 1.
    /// One that fails its checks is shown as damaged; one that holds no slot is dropped.
    void receiveCloudSlot(int index, std::string_view json);

private:
    SaveSlot currentSlot() const;
    void resumeBattle(SaveSlot& slot);

    Store sss;  ///< The persistent store.
    std::array<MemorySlot, kMemorySlots> slots_;
};
