#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Package.h"
#include "platform/SourceError.h"
#include "platform/Strings.h"

namespace bake {

namespace fs = std::filesystem;
using Entries = platform::Package::Entries;

/// A mistake in the assets, worded as a compiler would: "file:line: what".
struct AssetError : std::runtime_error {
    AssetError(const fs::path& file, int line, std::string_view what)
        : std::runtime_error(platform::cat(file.string(), ":", line, ": ", what)) {}
};

/// Runs `work`, giving its mistakes the name of the file that it reads.
auto whileReading(const fs::path& file, const auto& work) {
    try {
        return work();
    } catch (const platform::SourceError& error) {
        throw AssetError(file, error.line, error.what());
    }
}

std::string readFile(const fs::path& file);
/// Replaces the file in one step, so that nobody reads half of it.
void replaceFile(const fs::path& file, std::string_view bytes);
/// At any depth, sorted. An empty `extension` takes all.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});
/// The line, from 1, that holds the byte at `offset`.
int lineAt(std::string_view text, size_t offset);

}  // namespace bake
