#pragma once

#include "game/Common.h"
#include "game/SaveSlot.h"

class Plot;

/// The save store: the slots in memory and on disk, and the way between a slot and the live game.
class SL {
public:
    SL();

    /// The stage object that a load has built, until the next script player takes it.
    static inline Ref<Plot> _plot;
    /// A load is being applied, from `f_load` to the end of its curtain.
    bool loaded = false;

    void f_save(SaveSlot& slot) const;
    void f_load(SaveSlot& slot);
    /// Brings a snapshot's money, storage, materials and roster up to date.
    void f_update(SaveSlot& snapshot) const;
    void autoSave();
    /// Writes the store. False when it could not be written.
    bool flush();

    /// Battles begun, over all plays.
    int battleCount() const;
    /// Counts a fresh battle and returns its serial.
    int beginBattle();
    int loadCount(int battleSerial) const;

    /// The slot that `f_save` would write now.
    std::string currentSlotJson() const;
    /// Puts a slot from the portal's cloud, unchecked outside input, into memory slot `index` + 1.
    void receiveCloudSlot(int index, std::string_view json);
};
