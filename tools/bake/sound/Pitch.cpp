/*
 * Turns the names in a score into keys. A chord symbol becomes a root, a bass and intervals, and
 * keysOf then resolves a name against that chord, counting upward from a floor; names that are not
 * chord tones are read as drums or plain notes. Text that cannot be read is reported through the
 * line it came from.
 */
#include "bake/sound/Pitch.h"

#include <algorithm>

namespace bake::sound {
namespace {

const std::map<std::string, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
};

const std::map<std::string, int> kDrums = {
    {"kick", 36},       {"stick", 37},    {"snare", 38},    {"hat", 42},
    {"tambourine", 54}, {"crash", 57},    {"shaker", 70},   {"claves", 75},
    {"block", 76},      {"lowblock", 77}, {"triangle", 81}, {"chimes", 84},
};

/// A degree as the tone of the triad that it names, and the octaves above it.
struct Degree {
    size_t tone = 0;
    int octaves = 0;
};
const std::map<std::string, Degree> kDegrees = {
    {"1", {0, 0}},  {"3", {1, 0}},  {"5", {2, 0}},  {"8", {0, 1}},  {"10", {1, 1}},
    {"12", {2, 1}}, {"15", {0, 2}}, {"17", {1, 2}}, {"19", {2, 2}},
};

// The remainder of a negative number is negative in C++, so -1 becomes 11 only by adding an octave
// and reducing again.
int pitchClass(int key) { return (key % kOctave + kOctave) % kOctave; }

// The lowest key of this pitch class that is not below `floor`: from 48, pitch 4 gives 48 + 4 =
// 52.
int firstFrom(int floor, int pitch) { return floor + pitchClass(pitch - floor); }

/// A letter with its sharp or flat, in semitones from C, and the text that follows.
struct Spelling {
    int semitones = 0;
    std::string rest;
};

// A letter's position in `scale` is its semitone, the spaces standing for the black keys. `bb2`
// gives 11 - 1 = 10 and leaves `2`. The result may be -1 or 12, which later arithmetic allows for.
Spelling spell(const Line& line, const std::string& text, std::string_view scale) {
    const size_t letter = text.empty() ? std::string::npos : scale.find(text[0]);
    if (letter == std::string::npos) line.fail("cannot read '" + text + "'");
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + accidental, text.substr(accidental ? 2 : 1)};
}

/// The chord's tones from `floor` upward. Taken so, each voice moves little between chords.
std::vector<int> closeVoicing(const Chord& chord, int floor, size_t count) {
    // From 48, F major gives 48, 53 and 57, with its fifth lowest, where C major gives 48, 52 and
    // 55. The search ends because every octave holds some of the chord's tones.
    std::vector<int> keys;
    for (int key = floor; keys.size() < count; ++key) {
        if (chord.holds(key)) keys.push_back(key);
    }
    return keys;
}

}  // namespace

bool Chord::holds(int key) const {
    return std::find(intervals.begin(), intervals.end(), pitchClass(key - root)) != intervals.end();
}

Chord parseChord(const Line& line, const std::string& symbol) {
    constexpr std::string_view kScale = "C D EF G A B";
    const std::vector<std::string> halves = split(symbol, '/');
    const Spelling root = spell(line, halves.front(), kScale);
    const Spelling bass = spell(line, halves.back(), kScale);
    // Without a slash both halves are the same text, so the bass is the root. Only the root's
    // remainder names the kind of chord.
    return {root.semitones, bass.semitones, known(line, kQualities, root.rest, "kind of chord")};
}

int parseKey(const Line& line, const std::string& name) {
    // Drums come first, since `crash` would otherwise be read as the note c with a bad octave.
    if (const auto drum = lookUp(kDrums, name)) return *drum;
    const Spelling note = spell(line, name, "c d ef g a b");
    if (note.rest.size() != 1 || note.rest[0] < '0' || note.rest[0] > '8') {
        line.fail("'" + name + "' needs an octave from 0 to 8");
    }
    // Octave 0 starts at key 12, so `f#4` gives 5 * 12 + 6 = 66.
    return (note.rest[0] - '0' + 1) * kOctave + note.semitones;
}

std::vector<int> keysOf(const Line& line, const std::string& name, const Chord& chord, int floor) {
    if (name == "R") return {firstFrom(floor, chord.bass)};
    if (name == "@") return closeVoicing(chord, floor, chord.intervals.size());
    if (name.size() == 2 && name[0] == '@' && name[1] >= '1' && name[1] <= '9') {
        // Counting goes on past the chord's size: `@4` of C major from 48 is 60, the first tone an
        // octave up.
        return {closeVoicing(chord, floor, name[1] - '0').back()};
    }
    if (const auto degree = lookUp(kDegrees, name)) {
        // Degrees count from the root, not from the lowest chord tone: `10` of C major from 48 is
        // 48 + 4 + 12 = 64. A degree follows the chord, so `5` in a `dim` chord is 6 semitones up.
        return {firstFrom(floor, chord.root) + chord.intervals[degree->tone] +
                degree->octaves * kOctave};
    }
    return {parseKey(line, name)};
}

}  // namespace bake::sound
