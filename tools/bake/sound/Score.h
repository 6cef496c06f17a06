#pragma once

#include <string>
#include <vector>

#include "bake/sound/Bank.h"
#include "bake/sound/Pitch.h"

namespace bake::sound {

/// One player of a track, with all that it plays.
struct Part {
    const Line* line = nullptr;  ///< Where it is declared.
    Instrument instrument;
    double level = 0;   ///< Its loudness while it plays, in dB against the other parts.
    double pan = 0;     ///< -100 to 100.
    double reverb = 0;  ///< The share of it that is sent to the hall.
    double ring = 0;    ///< Seconds for which each note sounds on past its written length.
    int floor = 0;      ///< The key from which its chord tones are counted.
    std::vector<Note> notes;
};

struct Score {
    bool looped = true;
    double seconds = 0;      ///< To the last bar line.
    double hallSeconds = 2;  ///< How long the reverb lasts.
    std::vector<Part> parts;
};

/// Reads the notation that docs/assets.md describes. The lines must outlive the score.
Score parseScore(const std::vector<Line>& lines);

}  // namespace bake::sound
