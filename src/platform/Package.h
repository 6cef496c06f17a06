#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Notices damage and change; it is no defence against an attacker.
std::uint64_t checksum(std::string_view bytes);

/// The baked assets, by name: "clip/Gd", "picture/ui/kit/window", "sound/music.Begin", "font", and
/// plain texts under their path ("maps/Map1.map").
class Package {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    static std::string build(const Entries& entries);

    /// Adds the entries of a package file, over any of the same name. False when it is damaged.
    /// Should one of them turn out unreadable later, `refuse` ends the program; without one, the
    /// program fails as over a fault of its own.
    bool mount(std::string file, std::function<void()> refuse = {});

    std::optional<std::string_view> find(std::string_view name) const;
    /// A missing entry is fatal.
    std::string_view get(std::string_view name) const;
    /// What `read` makes of the entry's bytes. If it cannot make sense of them and throws, the
    /// package is damaged and refused.
    template <class Read>
    auto read(std::string_view name, Read read) const;
    /// The names that begin with `prefix`, without it.
    std::vector<std::string> list(std::string_view prefix) const;

    /// Ends the program over bytes of an entry that make no sense, in the way that was given for
    /// the file that holds them.
    [[noreturn]] void refuse(std::string_view bytes) const;

private:
    struct File {
        std::string bytes;
        std::function<void()> refuse;
    };

    std::deque<File> files_;
    std::map<std::string_view, std::string_view> entries_;
};

template <class Read>
auto Package::read(std::string_view name, Read read) const {
    const std::string_view bytes = get(name);
    try {
        return read(bytes);
    } catch (const std::exception&) {
        refuse(bytes);
    }
}

}  // namespace platform
