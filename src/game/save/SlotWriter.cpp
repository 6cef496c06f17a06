#include "game/save/SlotFormat.h"
#include "game/save/SlotJson.h"
#include "game/save/SlotText.h"

using namespace slot_format;
using Json = nlohmann::ordered_json;

namespace {

/// Follows the format's description to put a value into its place in the JSON.
class Writer {
public:
    explicit Writer(Json& place) : place_(place) {}

    void object() {
        constexpr size_t kMostKeys = 53;  // An ordered object copies its members when it grows.
        place_ = Json::object();
        place_.get_ptr<Json::object_t*>()->reserve(kMostKeys);
    }
    void row(Limits) { place_ = Json::array(); }
    Writer operator[](const char* key) { return Writer(place_[key]); }
    Writer at(int column) { return Writer(place_[column]); }
    bool has(auto, bool written) { return written; }

    void number(auto value, Limits) { place_ = static_cast<int>(value); }
    void flag(bool value) { place_ = value; }
    void text(std::string_view value) { place_ = value; }
    void word(auto value, const auto& words) { text(words[static_cast<size_t>(value)]); }
    void unread(const auto& value) { place_ = value; }

    void array(const auto& values, auto describe) {
        place_ = Json::array();
        for (const auto& value : values) describe(Writer(place_.emplace_back()), value);
    }
    void list(const auto& values, Limits, auto describe) { array(values, describe); }
    void aims(const auto& values, auto describe) { array(values, describe); }
    void flags(const std::vector<bool>& values) { place_ = values; }

    void unless(Blank blank, const auto& value, auto describe) {
        if (value) return describe(*this, *value);
        if (blank == Blank::EmptyText) text("");
    }
    void unless(const char* key, const auto& value, auto describe) {
        if (value) describe((*this)[key], *value);
    }
    void unless(int column, const auto& value, auto describe) {
        if (value) describe(at(column), *value);
    }

    void flight(int value) { place_ = value == 0 ? Json("") : Json(value); }

    void lines(const std::vector<std::string>& values) {
        place_ = values.empty() ? Json("") : Json(values);
    }

    void shape(WeaponShape shape) {
        switch (shape.kind) {
            case WeaponShape::Single: place_ = -1; break;
            case WeaponShape::WholeRange: place_ = Json::array({-1}); break;
            case WeaponShape::Burst: place_ = Json::array({-1, shape.size}); break;
            case WeaponShape::Band: place_ = Json::array({shape.size}); break;
        }
    }

    void marks(const std::set<int>& done) {
        place_ = Json::array();
        for (const int position : done) {
            while (std::ssize(place_) < position) place_.push_back("");
            place_.push_back(1);
        }
    }

    void note(const decltype(Plot::re)& re) {
        if (const auto* number = std::get_if<int>(&re)) place_ = *number;
        if (const auto* numbers = std::get_if<std::vector<int>>(&re)) place_ = *numbers;
    }

private:
    Json& place_;
};

}  // namespace

Json toJson(const SaveSlot& slot) {
    Json json;
    Writer writer(json);
    writer.object();
    if (!slot.saved) return json;
    if (slot.ss) json["ss"] = toJson(*slot.ss);
    slotKeys(writer, slot);
    return json;
}

Json unitJson(const Rw& unit) {
    Json json;
    const UnitRecord record = UnitRecord::of(unit);
    unitRecord(Writer(json), record);
    return json;
}

std::string writeSlot(const SaveSlot& slot) {
    return toJson(slot).dump(-1, ' ', false, Json::error_handler_t::replace);
}
