/*
 * Writes and mounts package files: a signature, a checksum of the body, then the packed list of
 * named entries. Mounting keeps the whole file in memory and indexes views into it, so lookups
 * hand out bytes without copying them. Those views hold only as long as the package does.
 */
#include "platform/Package.h"

#include <bit>

#include "platform/Archive.h"

namespace platform {

namespace {

constexpr std::string_view kSignature = "MISTIDE1";
constexpr size_t kHeaderSize = kSignature.size() + sizeof(std::uint64_t);

struct Entry {
    std::string_view name;
    std::string_view bytes;

    void transfer(auto& archive) { archive(name, bytes); }
};

}  // namespace

// Starting from the length tells apart inputs that differ only in trailing zeros, since a short
// last word is padded with zeros. The rotation and multiplication make the order of the words
// count.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = bytes.size();
    const auto mix = [&sum](const char* from, size_t size) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, size);
        sum = (std::rotl(sum, 29) ^ word) * 0x9E3779B97F4A7C15;
    };
    for (; bytes.size() >= 8; bytes.remove_prefix(8)) mix(bytes.data(), 8);
    if (!bytes.empty()) mix(bytes.data(), bytes.size());
    return sum;
}

std::string Package::build(const Entries& entries) {
    std::vector<Entry> list;
    for (const auto& [name, bytes] : entries) list.push_back({name, bytes});
    const std::string body = pack(list);
    return cat(kSignature, pack(checksum(body)), body);
}

bool Package::mount(std::string file, std::function<void()> refuse) {
    if (file.size() < kHeaderSize || !file.starts_with(kSignature)) return false;
    const std::string_view whole = file;
    const auto expected = unpack<std::uint64_t>(whole.substr(kSignature.size()));
    if (checksum(whole.substr(kHeaderSize)) != expected) return false;

    files_.push_back({std::move(file), std::move(refuse)});
    // Entries must be unpacked from the stored string, not from `file`: moving a short string may
    // change where its bytes lie. Later mounts append to the deque, which leaves its elements in
    // place.
    const std::string_view kept = files_.back().bytes;
    std::vector<Entry> entries;
    try {
        entries = unpack<std::vector<Entry>>(kept.substr(kHeaderSize));
    } catch (const ArchiveError&) {
        files_.pop_back();
        return false;
    }
    // The index changes only after the whole list has unpacked, so a refused file leaves earlier
    // entries as they were.
    for (const Entry& entry : entries) entries_[entry.name] = entry.bytes;
    return true;
}

std::optional<std::string_view> Package::find(std::string_view name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
}

std::string_view Package::get(std::string_view name) const {
    if (const auto bytes = find(name)) return *bytes;
    fail(cat("the package has no ", name));
}

void Package::refuse(std::string_view bytes) const {
    // Unlike the bare operator, this orders pointers into unrelated strings too.
    const std::less_equal<const char*> notAfter;
    for (const File& file : files_) {
        const std::string_view whole = file.bytes;
        const bool holds = notAfter(whole.data(), bytes.data()) &&
                           notAfter(bytes.data() + bytes.size(), whole.data() + whole.size());
        // A callback that returns does not save the program, as `fail` follows.
        if (holds && file.refuse) file.refuse();
    }
    fail("an entry of the package cannot be read");
}

std::vector<std::string> Package::list(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so the names sharing a prefix lie side by side and the first mismatch
    // ends the walk.
    for (auto entry = entries_.lower_bound(prefix);
         entry != entries_.end() && entry->first.starts_with(prefix); ++entry) {
        names.emplace_back(entry->first.substr(prefix.size()));
    }
    return names;
}

}  // namespace platform
