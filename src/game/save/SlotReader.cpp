/*
 * Turns the JSON text of a slot into a `MemorySlot`. The text is checked for form and depth, then
 * parsed, and a `Reader` is led through the tree by the descriptions in SlotFormat.h, which call
 * back into it for each value. Every step down makes a new small `Reader`, and all of them share
 * one damage note, so a failure deep in the tree reaches `readSlot`. The pre-battle snapshot is
 * read by the same route after the slot around it.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/save/JsonText.h"
#include "game/save/SlotFormat.h"
#include "game/save/SlotText.h"

using namespace slot_format;
using Json = nlohmann::json;

namespace {

// Tested before the parse: a depth of 32 is accepted and 33 is refused unparsed.
constexpr int kDeepestNesting = 32;

/// Follows the format's description to take a value from its place in the JSON. It tests every
/// type before it reads, notes the first key that fails and carries on harmlessly after that. A
/// missing member or column reads as null.
class Reader {
public:
    // Holds references only, so a reader must not outlive the parsed JSON or the damage note in
    // `readSlot`.
    Reader(const Json& place, const char* key, std::optional<std::string>& damage)
        : place_(place), key_(key), damage_(damage) {}

    void object() { require(place_.is_object()); }
    bool row(Limits lengths) {
        return require(place_.is_array() && std::ssize(place_) >= lengths.min &&
                       std::ssize(place_) <= lengths.max);
    }
    Reader operator[](const char* key) {
        // On a place that is not an object, `find` gives the end, so the members below a bad place
        // read as missing.
        const auto member = place_.find(key);
        return {member == place_.end() ? kMissing : *member, key, damage_};
    }
    Reader at(int column) {
        const bool there = place_.is_array() && column < std::ssize(place_);
        // A column has no key of its own and keeps the one above: a bad power in a weapon row is
        // reported under `wp`.
        return {there ? place_[column] : kMissing, key_, damage_};
    }
    // The second argument serves the writer. Here only the JSON decides, and an explicit null
    // counts as left out.
    bool has(const char* key, bool) { return !(*this)[key].place_.is_null(); }
    bool has(int column, bool) { return !at(column).place_.is_null(); }

    template <class Number>
    void number(Number& value, Limits limits) {
        if (!require(place_.is_number())) return;
        const double found = place_.get<double>();
        // The range is tested on the double, before the cast, so a huge number cannot overflow the
        // int. 3.0 is taken as 3, while 2.5 is refused. The step through int lets the same code
        // fill enums and the `saved` flag.
        if (require(found >= limits.min && found <= limits.max && found == std::trunc(found))) {
            value = static_cast<Number>(static_cast<int>(found));
        }
    }
    void flag(bool& value) {
        if (require(place_.is_boolean())) value = place_.get<bool>();
    }
    /// Null is a text that was never set.
    void text(std::string& value) {
        if (place_.is_null() || !require(place_.is_string())) return;
        value = place_.get<std::string>();
        require(value.size() <= kLongestText);
    }
    template <class Code>
    void word(Code& value, const auto& words) {
        // Starts empty, so a null is looked up as the empty word, which is valid only where the
        // list has one. The position is the code: "补给" stands at 2 in `kSubtypeWords` and becomes
        // the subtype with value 2.
        std::string found;
        text(found);
        const auto match = std::find(words.begin(), words.end(), found);
        if (require(match != words.end())) value = static_cast<Code>(match - words.begin());
    }
    // Takes part in the description for the writer's sake; the value in the JSON is neither read
    // nor tested.
    void unread(const auto&) {}

    void array(auto& values, auto describe) {
        // The length wanted is the container's own: `cl` has four places, so three or five columns
        // are damage.
        const int length = static_cast<int>(values.size());
        if (!row({length, length})) return;
        for (int i = 0; i < length; ++i) describe(at(i), values[i]);
    }
    void list(auto& values, Limits lengths, auto describe) {
        // The limits must be tested before the resize, so that the text cannot ask for more
        // elements than the format allows.
        if (!row(lengths)) return;
        values.resize(place_.size());
        array(values, describe);
    }
    /// What is not a list is no aim, and is passed over.
    void aims(auto& values, auto describe) {
        if (!row(kAims)) return;
        for (int i = 0; i < std::ssize(place_); ++i) {
            // Skipped entries leave no gap: a list, an empty text and another list give two aims.
            if (place_[i].is_array()) describe(at(i), values.emplace_back());
        }
    }
    /// Gaps count as false.
    void flags(std::vector<bool>& values) {
        if (!row(kFew)) return;
        for (const Json& value : place_) {
            require(value.is_boolean() || value.is_null());
            // A null still takes a place, so the flags after it keep their positions.
            values.push_back(value == true);
        }
    }

    void unless(Blank blank, auto& value, auto describe) {
        value.reset();
        // The two blanks are not interchangeable. Where an empty text means none, a null or
        // missing column goes on to `describe`, and a number there then counts as damage.
        const bool none = blank == Blank::Null ? place_.is_null() : place_ == "";
        if (!none) describe(*this, value.emplace());
    }
    void unless(const char* key, auto& value, auto describe) {
        (*this)[key].unless(Blank::Null, value, describe);
    }
    void unless(int column, auto& value, auto describe) {
        at(column).unless(Blank::Null, value, describe);
    }

    void flight(int& value) {
        if (place_ != "") number(value, {-1, 1});
    }

    void lines(std::vector<std::string>& values) {
        if (place_ == "") return;
        list(values, kAimLines, [](Reader line, std::string& value) { line.text(value); });
    }

    void shape(WeaponShape& shape) {
        // A bare -1 leaves the shape as it was. Otherwise [3] is a band of size 3, [-1, 3] a burst
        // of size 3 and [-1] the whole range. The length test also guards `front()` below against
        // an empty list.
        if (place_ == -1 || !row({1, 2})) return;
        const bool isBand = place_.front() != -1;
        if (isBand) {
            shape.kind = WeaponShape::Band;
            // A band has no second column, so [3, 2] is noted as damage.
            row({1, 1});
            at(0).number(shape.size, kSteps);
        } else if (place_.size() == 2) {
            shape.kind = WeaponShape::Burst;
            at(1).number(shape.size, kSteps);
        } else {
            shape.kind = WeaponShape::WholeRange;
        }
    }

    void marks(std::set<int>& done) {
        if (!row({0, kMarkPlaces})) return;
        for (int position = 0; position < std::ssize(place_); ++position) {
            const Json& mark = place_[position];
            // The position is the number of the event or round: a list of "", 1, null, 1 gives the
            // set 1 and 3.
            if (mark == 1) done.insert(position);
            require(mark == 1 || mark == "" || mark.is_null());
        }
    }

    void note(decltype(Plot::re)& re) {
        // The kind of JSON value picks the alternative: a list gives a vector, true and false give
        // 1 and 0, and null leaves the default. Anything else must be a whole number.
        if (place_.is_array()) {
            list(re.emplace<std::vector<int>>(), kFew, numberIn(kEvent));
        } else if (place_.is_boolean()) {
            re = place_ == true ? 1 : 0;
        } else if (!place_.is_null()) {
            number(re.emplace<int>(), kEvent);
        }
    }

    /// The whole of a slot but its `ss`. What is not marked as saved is an empty slot.
    SaveSlot slot() {
        SaveSlot slot;
        // A null is accepted because a slot may lack its `ss`; it then reads as an empty slot
        // without damage.
        if (!place_.is_null()) object();
        if ((*this)["saved"].place_ == 1) slotKeys(*this, slot);
        return slot;
    }

private:
    // Null by default, and static so that references to it stay valid for every reader.
    static inline const Json kMissing;

    bool require(bool condition) {
        // Only the first failure is kept. The result lets callers skip the read that the condition
        // guards.
        if (!condition && !damage_) damage_ = key_;
        return condition;
    }

    const Json& place_;
    const char* key_;  ///< The innermost one above this place.
    std::optional<std::string>& damage_;
};

}  // namespace

MemorySlot readSlot(std::string_view text) {
    constexpr const char* kWhole = "the slot";
    const std::optional<JsonText> wellFormed = JsonText::of(text);
    if (!wellFormed || wellFormed->depth() > kDeepestNesting) return {.damage = kWhole};

    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::optional<std::string> damage;
    Reader reader(json, kWhole, damage);
    SaveSlot slot = reader.slot();
    // The inner slot's own `ss` is not read, so the chain ends after one snapshot. It shares the
    // damage note: a bad value in the snapshot spoils the whole slot.
    if (slot.saved) slot.ss = std::make_shared<const SaveSlot>(reader["ss"].slot());
    // A half-read slot is dropped here; the caller gets the key that failed and an empty slot.
    if (damage) return {.damage = damage};
    return {std::move(slot)};
}
