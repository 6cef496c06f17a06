#pragma once

#include <vector>

#include "bake/sound/Line.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

/// Speaks each call of a voice file through a small formant synthesiser.
std::vector<NamedSound> renderVoices(const std::vector<Line>& lines);

}  // namespace bake::sound
