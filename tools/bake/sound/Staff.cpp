/*
 * Turns the words of score lines into marks timed in steps, then repeats those marks to fill a
 * section. Reading moves one running position that notes, rests, ties, dynamics and bar checks
 * share, so lines must be read in playing order. Filling needs a successful read first, because it
 * divides by the bar count.
 */
#include "bake/sound/Staff.h"

#include <cmath>
#include <sstream>

namespace bake::sound {
namespace {

const std::map<std::string, double> kDynamics = {
    {"pp", 48}, {"p", 60}, {"mp", 70}, {"mf", 80}, {"f", 94}, {"ff", 108},
};
constexpr double kAccent = 16;

/// The words of a line with `$name` and `$name*3` written out.
std::vector<std::string> expand(const Line& line, const Patterns& patterns) {
    std::vector<std::string> words;
    for (const std::string& word : line.words) {
        if (word[0] != '$') {
            words.push_back(word);
            continue;
        }
        const std::vector<std::string> call = split(word.substr(1), '*');
        const auto& pattern = known(line, patterns, call[0], "pattern");
        const double times = call.size() > 1 ? line.toPositive(call[1]) : 1;
        // Pattern words are copied as they stand, so a `$` inside a pattern is not expanded here.
        for (int i = 0; i < times; ++i) words.insert(words.end(), pattern.begin(), pattern.end());
    }
    return words;
}

bool takeSuffix(std::string& word, char suffix) {
    if (!word.ends_with(suffix)) return false;
    word.pop_back();
    return true;
}

}  // namespace

void Staff::read(const Line& line, const Patterns& patterns) {
    line.allowOptions({});
    line_ = &line;
    for (const std::string& word : expand(line, patterns)) readWord(word);
    // The second test catches an empty first line, where zero steps would match zero bars.
    if (now_ != bars_ * barSteps_ || bars_ == 0) line.fail("the line must end with a bar line");
}

void Staff::readWord(const std::string& word) {
    if (word == "|") {
        closeBar();
    } else if (word == "<" || word == ">") {
        // Both signs do the same: the next dynamic decides whether the swell rises or falls.
        dynamics_.push_back({now_, dynamics_.back().velocity, true});
    } else if (const auto velocity = lookUp(kDynamics, word)) {
        dynamics_.push_back({now_, *velocity, false});
    } else {
        readNote(word);
    }
}

void Staff::readNote(std::string word) {
    // Suffixes come off the end, so `'` must be written after `!` or `?`.
    const bool staccato = takeSuffix(word, '\'');
    const double accent = takeSuffix(word, '!') ? kAccent : takeSuffix(word, '?') ? -kAccent : 0;
    const TimedWord note = splitLength(*line_, word);
    if (note.name == "-") {
        // A rest moves the position but adds no mark, so a tie after one fails. A tie across a bar
        // line works.
        if (marks_.empty() || marks_.back().start + marks_.back().length != now_) {
            line_->fail("'-' follows nothing that it could hold");
        }
        marks_.back().length += note.length;
    } else if (note.name != ".") {
        marks_.push_back({line_, note.name, now_, note.length, accent, staccato});
    }
    now_ += note.length;
}

void Staff::closeBar() {
    const double steps = now_ - bars_ * barSteps_;
    ++bars_;
    if (steps == barSteps_) return;
    std::ostringstream what;
    what << "bar " << bars_ << " holds " << steps << " steps, not " << barSteps_;
    line_->fail(what.str());
}

double Staff::velocityAt(double step) const {
    // Finds the last dynamic at or before the step. The next one starts later, so the division
    // below is never by zero. A swell from 60 at step 4 to 94 at step 12 gives 77 at step 8.
    size_t index = 0;
    while (index + 1 < dynamics_.size() && dynamics_[index + 1].start <= step) ++index;
    const Dynamic& from = dynamics_[index];
    if (!from.swells) return from.velocity;
    if (index + 1 == dynamics_.size()) line_->fail("a swell needs a dynamic to arrive at");
    const Dynamic& to = dynamics_[index + 1];
    return std::lerp(from.velocity, to.velocity, (step - from.start) / (to.start - from.start));
}

std::vector<Mark> Staff::filling(int bars) const {
    if (bars % bars_ != 0) {
        line_->fail(std::to_string(bars_) + " bars do not fit a section of " +
                    std::to_string(bars));
    }
    std::vector<Mark> marks;
    for (int bar = 0; bar < bars; bar += bars_) {
        for (Mark mark : marks_) {
            // Looked up before the start is shifted, so each repeat has the same dynamics. An
            // accented note under `f` gets 16 + 94 = 110.
            mark.velocity += velocityAt(mark.start);
            mark.start += bar * barSteps_;
            marks.push_back(mark);
        }
    }
    return marks;
}

}  // namespace bake::sound
