/*
 * Reads the store once, when it is constructed, and from then on works on the copy in memory until
 * write or close puts it back. text() builds the whole store anew, and settled_ keeps what it gave
 * at the last read or successful write, which tells close whether anything has changed.
 */
#include "game/save/Store.h"

#include <algorithm>
#include <charconv>

#include "game/Common.h"
#include "game/save/JsonText.h"

namespace {

constexpr std::string_view kName = "slg";
constexpr size_t kStoredSlots = 11;
constexpr int kHighestCount = 1'000'000'000;
/// The loads of a battle with a higher serial are counted only while the game runs.
constexpr int kLastListedSerial = 50'000;

/// Only one of them would be read, and the next write would keep only that one.
bool repeatsAKey(const JsonText& object) {
    std::vector<std::string> keys = object.keys();
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

/// Anything that is not a count reads as 0.
int countIn(std::string_view text) {
    int count = 0;
    // On overflow from_chars leaves the 0 alone, so a number too big for an int reads as 0, while
    // 2000000000 fits and is clamped to kHighestCount.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return std::clamp(count, 0, kHighestCount);
}

}  // namespace

Store::Store() {
    const std::optional<std::string> found = platform::storage().read(kName);
    if (found && !read(*found)) platform::storage().setAside(kName);
    arr_.resize(std::max(arr_.size(), kStoredSlots), "{}");
    // Taken from the members rather than from `found`, so that a mere difference in layout does
    // not count as a change.
    settled_ = text();
}

bool Store::read(std::string_view text) {
    const std::optional<JsonText> store = JsonText::of(text);
    if (!store || !store->isObject() || repeatsAKey(*store)) return false;

    if (const auto arr = store->member("arr")) {
        // Every refusal comes before the first change to a member, so a rejected store leaves this
        // one empty.
        if (!arr->isArray()) return false;
        for (const JsonText& slot : arr->elements()) arr_.emplace_back(slot.text());
    }
    if (const auto num = store->member("num")) num_ = countIn(num->text());
    if (const auto loaded = store->member("loaded"); loaded && loaded->isArray()) {
        int serial = 0;
        for (const JsonText& count : loaded->elements()) loaded_[serial++] = countIn(count.text());
    }
    return true;
}

bool Store::write() {
    std::string current = text();
    if (!platform::storage().write(kName, current)) return false;
    settled_ = std::move(current);
    return true;
}

void Store::close() {
    if (text() != settled_ || !platform::storage().read(kName)) write();
}

std::string Store::text() const {
    std::string text = "{\"arr\":[";
    for (const std::string& slot : arr_) text.append(slot).append(",");
    // Overwrites the last comma, which is there because the constructor leaves at least
    // kStoredSlots slots.
    text.back() = ']';
    text += cat(",\"num\":", num_, ",\"loaded\":", loadsText(), "}");
    return text;
}

std::string Store::loadsText() const {
    int last = std::min(num_, kLastListedSerial);
    for (const auto& [serial, count] : loaded_) {
        if (serial <= kLastListedSerial) last = std::max(last, serial);
    }
    std::string text = "[\"\"";  // Serials begin at 1.
    for (int serial = 1; serial <= last; ++serial) text += cat(",", loadCount(serial));
    return text + "]";
}

int Store::beginBattle() {
    // Loads of a slot from elsewhere may already have been counted under this serial, so its count
    // starts over.
    loaded_[++num_] = 0;
    return num_;
}

int Store::loadCount(int battleSerial) const {
    const auto found = loaded_.find(battleSerial);
    return found == loaded_.end() ? 0 : found->second;
}

void Store::countLoad(int battleSerial) { ++loaded_[battleSerial]; }
