#pragma once

#include <string_view>

#include "platform/Package.h"

namespace bake {

/// Reads a story as the game will, and holds it against the baked clips and font. Throws
/// platform::SourceError for a broken rule, an unknown background or a line too long for its box.
void checkStory(std::string_view source, const platform::Package& package);

/// Holds the scrolling prologue against its field: every line must stand on one line, unshrunk.
void checkPrologue(std::string_view source, const platform::Package& package);

}  // namespace bake
