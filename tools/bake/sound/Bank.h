#pragma once

#include <filesystem>
#include <vector>

#include "bake/sound/Line.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

/// A preset of the sound bank.
struct Instrument {
    int bank = 0;
    int program = 0;
};

struct Note {
    double start = 0;   ///< Seconds.
    double length = 0;  ///< Seconds.
    int key = 0;        ///< MIDI: 60 is c4.
    int velocity = 0;   ///< 1 to 127.
};

Instrument instrumentNamed(const Line& line, const std::string& name);

/// Plays notes on one instrument, in stereo without reverb, until they have rung out.
/// `pan` runs from -100 (left) to 100.
Audio playNotes(const std::filesystem::path& soundFont, Instrument instrument,
                const std::vector<Note>& notes, double pan = 0);

}  // namespace bake::sound
