#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/Line.h"

namespace bake::sound {

/// A note, a stack of notes or a chord symbol as it is written. Times are in steps.
struct Mark {
    const Line* line = nullptr;
    std::string name;
    double start = 0;
    double length = 0;
    double velocity = 0;
    bool staccato = false;
};

using Patterns = std::map<std::string, std::vector<std::string>>;

/// What one part plays in one section, or the section's chords: bars, rests, ties and dynamics.
/// The lines must outlive it.
class Staff {
public:
    explicit Staff(double barSteps) : barSteps_(barSteps) {}

    /// Appends the whole bars of a line.
    void read(const Line& line, const Patterns& patterns);

    int bars() const { return bars_; }
    /// The marks of `bars` bars. A staff shorter than that is repeated, and must fit evenly.
    std::vector<Mark> filling(int bars) const;

private:
    /// A dynamic mark, or the start of a swell that leads to the next one.
    struct Dynamic {
        double start = 0;
        double velocity = 0;
        bool swells = false;
    };

    void readWord(const std::string& word);
    void readNote(std::string word);
    void closeBar();
    double velocityAt(double step) const;

    double barSteps_;
    const Line* line_ = nullptr;  ///< The latest.
    int bars_ = 0;
    double now_ = 0;
    std::vector<Mark> marks_;  ///< Their velocities hold only the accents.
    std::vector<Dynamic> dynamics_ = {{0, 80, false}};
};

}  // namespace bake::sound
