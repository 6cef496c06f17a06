#pragma once

#include <cstdint>
#include <deque>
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
    bool mount(std::string file);

    std::optional<std::string_view> find(std::string_view name) const;
    /// A missing entry is fatal.
    std::string_view get(std::string_view name) const;
    /// The names that begin with `prefix`, without it.
    std::vector<std::string> list(std::string_view prefix) const;

private:
    std::deque<std::string> files_;
    std::map<std::string_view, std::string_view> entries_;
};

}  // namespace platform
