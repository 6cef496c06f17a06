#pragma once

#include <string>
#include <vector>

#include "bake/sound/Line.h"

namespace bake::sound {

constexpr int kOctave = 12;

/// Pitch classes count semitones from C.
struct Chord {
    int root = 0;
    int bass = 0;
    std::vector<int> intervals;  ///< Semitones above the root: 0, the third, the fifth, any other.

    bool holds(int key) const;
};

/// `Dm`, `Bbmaj7`, `C/E`.
Chord parseChord(const Line& line, const std::string& symbol);

/// The MIDI key of a note (`f#4`, `bb2`) or of a drum (`snare`).
int parseKey(const Line& line, const std::string& name);

/// The keys of a note, a drum or a chord tone (`R`, `5`, `@2`, `@`). Chord tones are counted
/// upward from the key `floor`.
std::vector<int> keysOf(const Line& line, const std::string& name, const Chord& chord, int floor);

}  // namespace bake::sound
