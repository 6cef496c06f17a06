/*
 * Reads whole files, finds the program's folder through /proc/self/exe, and mounts the package or
 * ends the program with a warning.
 */
#include "hosts/common/Files.h"

#include <fstream>

#include "platform/Runtime.h"
#include "platform/Strings.h"

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fewer bytes than the size promised make the read fail, while an empty file gives an empty
    // string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void giveUp(std::string_view why) {
    platform::warn(why);
    std::exit(EXIT_FAILURE);
}

void mountPackage(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file);
    if (!bytes) giveUp(platform::cat("the package ", file.string(), " is missing; run make"));
    // Whether its checksum fails, or one of its entries cannot be read later on.
    const std::string damaged =
        platform::cat("the package ", file.string(), " is damaged; delete it and run make");
    // The callback owns a copy of the message, because it can be called after this function has
    // returned.
    if (!platform::package().mount(std::move(*bytes), [damaged] { giveUp(damaged); })) {
        giveUp(damaged);
    }
}
