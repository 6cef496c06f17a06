#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A mistake in a hand-written asset. The bake reports it with the name of the file it was reading;
/// the game never meets one, because it only reads what the bake has accepted.
struct SourceError : std::runtime_error {
    SourceError(int line, const std::string& what) : std::runtime_error(what), line(line) {}

    int line;  ///< From 1.
};

}  // namespace platform
