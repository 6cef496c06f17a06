#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace bake::sound {

/// An Ogg Vorbis file that decodes to exactly as many samples. `quality` runs from -0.1 to 1.
std::string encodeOgg(const Audio& audio, float quality);

}  // namespace bake::sound
