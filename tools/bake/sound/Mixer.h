#pragma once

#include <filesystem>

#include "bake/sound/Score.h"

namespace bake::sound {

/// Performs a score in stereo, at the loudness that all music shares. A looped track is exactly as
/// long as its bars, and what rings past its end sounds under its start.
Audio mixScore(const Score& score, const std::filesystem::path& soundFont);

}  // namespace bake::sound
