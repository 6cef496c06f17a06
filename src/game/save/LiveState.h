#pragma once

#include "game/save/SaveSlot.h"

// Copies between a slot and the statics of the running game.

void captureGame(SaveSlot& slot);
/// Only the money, the storage, the materials and the roster.
void captureParty(SaveSlot& slot);

/// Everything but the stage object. Every unit is made anew, exactly as it was saved.
void restoreGame(const SaveSlot& slot);
/// Puts the saved boxes, locks and keys in the place of those that a new stage was built with.
void restoreStage(const SaveSlot& slot, Plot& stage);
