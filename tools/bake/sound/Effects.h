#pragma once

#include <filesystem>
#include <vector>

#include "bake/sound/Line.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

/// Builds each effect of a recipe file from its layers of tones, noise and bank notes.
std::vector<NamedSound> renderEffects(const std::vector<Line>& lines,
                                      const std::filesystem::path& soundFont);

}  // namespace bake::sound
