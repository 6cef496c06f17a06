#pragma once

#include <nlohmann/json.hpp>

class Rw;
struct SaveSlot;

// For tools that look into a slot; the game itself goes through SlotText.h.

nlohmann::ordered_json toJson(const SaveSlot& slot);
/// The unit's save record.
nlohmann::ordered_json unitJson(const Rw& unit);
