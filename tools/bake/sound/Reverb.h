#pragma once

#include "bake/sound/Signal.h"

namespace bake::sound {

/// The stereo echo of a hall, without the sound itself. It dies away over `seconds`, and is that
/// much longer than the input.
Audio reverberate(const Samples& input, double seconds);

}  // namespace bake::sound
