#pragma once

#include <string_view>

namespace platform {

/// How long an Ogg Vorbis sound plays once, in milliseconds, rounded up: the samples that its last
/// page counts at the rate that its first names. 0 for bytes that hold no such sound.
int oggMilliseconds(std::string_view ogg);

}  // namespace platform
