/*
 * Turns a save slot into compact JSON text. slotKeys and unitRecord walk through the format and
 * hand their values to a Writer, which holds one place in the JSON tree and puts the value there
 * within the format's limits. Indexing a Writer gives another one for a place further down.
 * writeSlot builds the whole tree through toJson first and dumps it at the end.
 */
#include <algorithm>
#include <cstdint>

#include "game/save/SlotFormat.h"
#include "game/save/SlotJson.h"
#include "game/save/SlotText.h"

using namespace slot_format;
using Json = nlohmann::ordered_json;

namespace {

/// The longest start of UTF-8 text that holds at most `bytes` and breaks no character.
std::string_view cut(std::string_view text, size_t bytes) {
    // Below, text[bytes] is the first byte left out. While it is a continuation byte, the cut
    // would split a character, so it moves back: a two-byte character cut to 1 byte leaves
    // nothing.
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

/// Follows the format's description to put a value into its place in the JSON. A value beyond the
/// format's limits is written as the nearest that the reader takes, and a list as long as it may
/// be.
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
    // A column past the end makes the array grow, with nulls in any gap. Growth can move the
    // elements, so a Writer for one column must be finished with before a later column is asked
    // for.
    Writer at(int column) { return Writer(place_[column]); }
    bool has(auto, bool written) { return written; }

    void number(auto value, Limits limits) {
        place_ = std::clamp(static_cast<int>(value), limits.min, limits.max);
    }
    void flag(bool value) { place_ = value; }
    void text(std::string_view value) { place_ = cut(value, kLongestText); }
    void word(auto value, const auto& words) { text(words[static_cast<size_t>(value)]); }
    void unread(const auto& value) { place_ = value; }

    void array(const auto& values, auto describe, size_t most = SIZE_MAX) {
        place_ = Json::array();
        for (const auto& value : values) {
            if (place_.size() == most) break;
            describe(Writer(place_.emplace_back()), value);
        }
    }
    void list(const auto& values, Limits lengths, auto describe) {
        array(values, describe, lengths.max);
    }
    void aims(const auto& values, auto describe) { list(values, kAims, describe); }
    void flags(const std::vector<bool>& values) {
        list(values, kFew, [](Writer flag, bool value) { flag.flag(value); });
    }

    void unless(Blank blank, const auto& value, auto describe) {
        if (value) return describe(*this, *value);
        if (blank == Blank::EmptyText) text("");
    }
    // The key is looked up only when there is a value, since indexing alone would already create
    // it as null.
    void unless(const char* key, const auto& value, auto describe) {
        if (value) describe((*this)[key], *value);
    }
    void unless(int column, const auto& value, auto describe) {
        if (value) describe(at(column), *value);
    }

    void flight(int value) { value == 0 ? text("") : number(value, {-1, 1}); }

    void lines(const std::vector<std::string>& values) {
        if (values.empty()) return text("");
        list(values, kAimLines, [](Writer line, const std::string& value) { line.text(value); });
    }

    void shape(WeaponShape shape) {
        const int size = std::clamp(shape.size, kSteps.min, kSteps.max);
        // The form tells the kinds apart: a clamped size of 3 gives [-1,3] for Burst and [3] for
        // Band, while Single is a bare -1 and WholeRange is [-1].
        switch (shape.kind) {
            case WeaponShape::Single: place_ = -1; break;
            case WeaponShape::WholeRange: place_ = Json::array({-1}); break;
            case WeaponShape::Burst: place_ = Json::array({-1, size}); break;
            case WeaponShape::Band: place_ = Json::array({size}); break;
        }
    }

    void marks(const std::set<int>& done) {
        place_ = Json::array();
        // The set runs in ascending order, so a position is never before the end of the array, and
        // the gap up to it is filled: {1, 3} becomes ["",1,"",1].
        for (const int position : done) {
            if (position < 0 || position >= kMarkPlaces) continue;
            while (std::ssize(place_) < position) place_.push_back("");
            place_.push_back(1);
        }
    }

    void note(const decltype(Plot::re)& re) {
        if (const auto* number = std::get_if<int>(&re)) this->number(*number, kEvent);
        if (const auto* numbers = std::get_if<std::vector<int>>(&re)) {
            list(*numbers, kFew, numberIn(kEvent));
        }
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
    // Invalid UTF-8 in a text would make dump throw; with `replace` it comes out as U+FFFD and the
    // slot is still written.
    return toJson(slot).dump(-1, ' ', false, Json::error_handler_t::replace);
}
