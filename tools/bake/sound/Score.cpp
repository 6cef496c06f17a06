/*
 * Reads a score line by line into parts full of timed notes. The lines first fill tables of parts,
 * patterns and sections; notes arise only when a 'play' line performs a section, which sets each
 * player's marks against the section's chords. The sections follow one another on a clock kept in
 * the score's length. 'track' must come first, because its tempo and bar turn steps into seconds,
 * and a name must be declared before a line uses it.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Staff.h"
#include "platform/SourceError.h"

namespace bake::sound {
namespace {

const std::string kChords = "chords";

struct Section {
    // Null until the section is declared, which is how a second declaration is noticed.
    const Line* line = nullptr;
    std::map<std::string, Staff> staves;  ///< By player (`flute`, `oboe-12`), and the chords.
};

/// A part, and the semitones by which it shifts what it is given.
struct Player {
    size_t part = 0;
    int shift = 0;
};

class ScoreReader {
public:
    void read(const Line& line) {
        if (line.keyword == "track") return readTrack(line);
        // The step length stays zero until a track line sets it, and the other lines depend on it.
        if (stepSeconds_ == 0) line.fail("a score starts with 'track'");
        if (line.keyword == "part") return readPart(line);
        if (line.keyword == "pattern") return readPattern(line);
        if (line.keyword == "section") return readSection(line);
        if (line.keyword == "play") return readPlay(line);
        readStaves(line);
    }

    Score finish() { return std::move(score_); }

private:
    void readTrack(const Line& line) {
        line.allowOptions({"tempo", "beats", "steps", "hall"});
        if (line.word(0) != "looped" && line.word(0) != "once")
            line.fail("a track is 'looped' or 'once'");
        score_.looped = line.word(0) == "looped";
        score_.hallSeconds = line.toPositive(line.required("hall"));
        const double beatSteps = line.toPositive(line.required("steps"));
        barSteps_ = line.toPositive(line.required("beats")) * beatSteps;
        // With a tempo of 120, 4 beats and 4 steps to the beat, a bar has 16 steps of 60 / 120 / 4
        // = 0.125 seconds.
        stepSeconds_ = 60 / line.toPositive(line.required("tempo")) / beatSteps;
    }

    void readPart(const Line& line) {
        line.allowOptions({"level", "pan", "reverb", "ring", "from"});
        // The index is taken before the part is added, so it is the place that the part is about
        // to get.
        if (!partIndices_.emplace(line.word(0), score_.parts.size()).second) {
            line.fail("there is already a part '" + line.word(0) + "'");
        }
        Part& part = score_.parts.emplace_back();
        part.line = &line;
        part.instrument = instrumentNamed(line, line.words.back());
        part.level = line.option("level", 0);
        part.pan = line.option("pan", 0);
        part.reverb = line.option("reverb", 45) / 100;
        // Written in steps but kept in seconds, like the notes that it lengthens.
        part.ring = line.option("ring", 0) * stepSeconds_;
        part.floor = parseKey(line, lookUp(line.options, "from").value_or("c3"));
    }

    void readPattern(const Line& line) {
        const std::string& name = line.word(0);
        patterns_[name].assign(line.words.begin() + 1, line.words.end());
    }

    void readSection(const Line& line) {
        // The lookup creates the section if it is new. Staff lines go to it until another section
        // begins.
        section_ = &sections_[line.word(0)];
        if (section_->line) line.fail("there is already a section '" + line.word(0) + "'");
        section_->line = &line;
    }

    void readStaves(const Line& line) {
        if (!section_) line.fail("'" + line.keyword + "' stands outside a section");
        for (const std::string& name : split(line.keyword, ',')) {
            // The whole name is the key, so `oboe` and `oboe-12` are two players that share one
            // part.
            if (name != kChords && !players_.contains(name))
                players_[name] = parsePlayer(line, name);
            // A staff is created only once, so further lines for the same player are read into the
            // same one. A keyword such as `flute,oboe` gives its line to both.
            section_->staves.try_emplace(name, barSteps_).first->second.read(line, patterns_);
        }
    }

    Player parsePlayer(const Line& line, const std::string& name) const {
        const size_t sign = name.find_first_of("+-");
        const double shift = sign == std::string::npos ? 0 : line.toNumber(name.substr(sign));
        // `oboe-12` splits into the part `oboe` and the shift -12; a name without a sign is the
        // part itself, unshifted.
        return {known(line, partIndices_, name.substr(0, sign), "part"), static_cast<int>(shift)};
    }

    void readPlay(const Line& line) {
        // A section may be played repeatedly, and each time its notes are made anew at the current
        // end of the score.
        for (const std::string& name : line.words) play(known(line, sections_, name, "section"));
    }

    void play(const Section& section) {
        if (!section.staves.contains(kChords)) section.line->fail("the section has no chords");
        const Staff& harmony = section.staves.at(kChords);
        const std::vector<Mark> chords = harmony.filling(harmony.bars());
        double covered = 0;
        for (const Mark& chord : chords) covered += chord.length;
        // In two bars of 16 steps the chords must add up to 32, so that a mark finds harmony
        // wherever it stands.
        if (covered != harmony.bars() * barSteps_) section.line->fail("the chords leave a gap");
        for (const auto& [name, staff] : section.staves) {
            if (name == kChords) continue;
            for (const Mark& mark : staff.filling(harmony.bars()))
                play(mark, players_.at(name), chords);
        }
        // The clock moves on only after all staves are done, so they start together.
        score_.seconds += harmony.bars() * barSteps_ * stepSeconds_;
    }

    /// Plays a mark under each chord that it spans: a held chord tone moves with the harmony.
    void play(const Mark& mark, Player player, const std::vector<Mark>& chords) {
        Part& part = score_.parts[player.part];
        // Notes from here on belong to this mark. Only these may be lengthened, so a key repeated
        // by the next mark is struck again.
        const size_t first = part.notes.size();
        const double markEnd = mark.start + mark.length * (mark.staccato ? 0.5 : 1);
        for (const Mark& symbol : chords) {
            // The part of the mark that lies under this chord, in steps from the section's start.
            // A mark over steps 0 to 16 with a chord change at 8 yields 0 to 8 and 8 to 16.
            const double start = std::max(mark.start, symbol.start);
            const double end = std::min(markEnd, symbol.start + symbol.length);
            if (start >= end) continue;
            const Chord chord = parseChord(*symbol.line, symbol.name);
            for (const std::string& name : split(mark.name, '+')) {
                for (int key : keysOf(*mark.line, name, chord, part.floor)) {
                    holdOrStrike(part.notes, first,
                                 {score_.seconds + start * stepSeconds_,
                                  (end - start) * stepSeconds_ + part.ring, key + player.shift,
                                  touch(mark)});
                }
            }
        }
    }

    /// Lengthens a note from `first` on that still sounds on the same key, or else adds this one.
    static void holdOrStrike(std::vector<Note>& notes, size_t first, const Note& note) {
        const auto held = std::find_if(notes.begin() + first, notes.end(), [&](const Note& other) {
            // The small margin lets spans that meet exactly join despite rounding. It also merges
            // two names of one mark that fall on the same key, such as `R+1` on a chord without a
            // slash.
            return other.key == note.key && other.start + other.length > note.start - 1e-6;
        });
        if (held == notes.end()) return notes.push_back(note);
        // The end moves to that of the new note, while the start and the touch of the first strike
        // remain.
        held->length = note.start + note.length - held->start;
    }

    /// A player leans on the first beat of a bar, and never strikes twice quite alike.
    int touch(const Mark& mark) {
        const double lean = std::fmod(mark.start, barSteps_) == 0 ? 4 : 0;
        // A velocity of 80 on the first beat comes out between 81 and 86; 127 is the highest that
        // MIDI allows.
        return static_cast<int>(std::min(mark.velocity + lean + 3 * unevenness_.next(), 127.0));
    }

    Score score_;
    double barSteps_ = 0;
    double stepSeconds_ = 0;
    Patterns patterns_;
    // Indices rather than pointers, since adding a part may move the others in memory.
    std::map<std::string, size_t> partIndices_;
    std::map<std::string, Player> players_;
    std::map<std::string, Section> sections_;
    // Stays valid as sections are added, because a map does not move its elements.
    Section* section_ = nullptr;
    // Starts from a fixed seed for each reader, so the same score gives the same velocities every
    // time.
    Noise unevenness_;
};

}  // namespace

Score parseScore(const std::vector<Line>& lines) {
    ScoreReader reader;
    for (const Line& line : lines) reader.read(line);
    Score score = reader.finish();
    if (score.seconds == 0 || score.parts.empty()) {
        throw platform::SourceError(lines.empty() ? 1 : lines.back().number,
                                    "the score plays nothing");
    }
    return score;
}

}  // namespace bake::sound
