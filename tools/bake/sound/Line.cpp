/*
 * Parses the line-based text of sound sources and checks the values that callers ask for.
 * readLines only splits the text and stores options as strings; numbers and ranges are checked
 * later, when a caller reads them through the Line. The checks end in Line::fail, which adds the
 * line's number to the message.
 */
#include "bake/sound/Line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/SourceError.h"

namespace bake::sound {
namespace {

void checkRange(const Line& line, const std::string& name, double value, double low, double high) {
    if (value < low || value > high) {
        std::ostringstream range;
        range << "'" << name << "' must lie from " << low << " to " << high;
        line.fail(range.str());
    }
}

}  // namespace

void Line::fail(const std::string& what) const { throw platform::SourceError(number, what); }

// Counts from 0 behind the keyword: in `effect boom`, word 0 is `boom`.
const std::string& Line::word(size_t index) const {
    if (index >= words.size()) fail("'" + keyword + "' needs more after it");
    return words[index];
}

double Line::toNumber(const std::string& text) const {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so `12ms` leaves a rest and is refused.
    // Empty text leaves no rest and needs its own test, and isfinite turns away `inf`, `nan` and
    // overflows such as `1e999`.
    if (text.empty() || *end || !std::isfinite(value)) fail("'" + text + "' is not a number");
    return value;
}

double Line::toPositive(const std::string& text) const {
    const double value = toNumber(text);
    if (value <= 0) fail("'" + text + "' must be above 0");
    return value;
}

// Makes a misspelt option an error, where the fallback would otherwise be used unnoticed.
void Line::allowOptions(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : options) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            fail("'" + keyword + "' has no option '" + name + "'");
        }
    }
}

// The reference points into `options` and lasts only as long as the entry there.
const std::string& Line::required(const std::string& name) const {
    if (!options.contains(name)) fail("'" + keyword + "' needs the option '" + name + "'");
    return options.at(name);
}

double Line::required(const std::string& name, double low, double high) const {
    required(name);
    // The fallback of 0 is not reached, since the call above throws if the option is missing.
    return option(name, 0, low, high);
}

double Line::option(const std::string& name, double fallback) const {
    return options.contains(name) ? toNumber(options.at(name)) : fallback;
}

double Line::option(const std::string& name, double fallback, double low, double high) const {
    const double value = option(name, fallback);
    // The fallback is checked as well, so it must lie within the range itself.
    checkRange(*this, name, value, low, high);
    return value;
}

std::vector<double> Line::numbers(const std::string& name) const {
    std::vector<double> values;
    // The result has at least one number: split returns at least one piece, and an empty piece, as
    // in `hz=200,`, is not a number.
    for (const std::string& text : split(required(name), ',')) values.push_back(toNumber(text));
    return values;
}

std::vector<double> Line::numbers(const std::string& name, double low, double high) const {
    const std::vector<double> values = numbers(name);
    for (double value : values) checkRange(*this, name, value, low, high);
    return values;
}

std::vector<Line> readLines(std::istream& text) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string raw; std::getline(text, raw);) {
        Line line;
        // Counted before blank lines are skipped, so that numbers match the source text.
        line.number = ++number;
        std::istringstream words(raw.substr(0, raw.find("//")));
        if (!(words >> line.keyword)) continue;
        for (std::string word; words >> word;) {
            const size_t equals = word.find('=');
            if (equals == std::string::npos) {
                line.words.push_back(word);
            } else {
                // The first equals sign divides name and value, so `a=b=c` gives `a` the value
                // `b=c`. If a name comes twice, the last value stays.
                line.options[word.substr(0, equals)] = word.substr(equals + 1);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> split(const std::string& text, char separator) {
    // Starting with one piece means that empty text gives one empty piece, and `a,,b` gives three.
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

TimedWord splitLength(const Line& line, const std::string& word) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos) return {word, 1};
    // A colon must be followed by a number above 0, so both `d5:` and `d5:0` are mistakes.
    return {word.substr(0, colon), line.toPositive(word.substr(colon + 1))};
}

}  // namespace bake::sound
