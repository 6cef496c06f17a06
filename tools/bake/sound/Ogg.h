#pragma once

#include <string>
#include <string_view>

#include "bake/sound/Signal.h"

namespace bake::sound {

/// An Ogg Vorbis file that decodes to exactly as many samples. `quality` runs from -0.1 to 1.
std::string encodeOgg(const Audio& audio, float quality);
/// What a player hears of an Ogg Vorbis file.
Audio decodeOgg(std::string_view ogg);

}  // namespace bake::sound
