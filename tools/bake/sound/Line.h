#pragma once

#include <initializer_list>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// One line of a sound source: a keyword, then plain words and `name=value` options.
/// Whatever it is asked for and does not hold is a platform::SourceError at this line.
struct Line {
    int number = 0;
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    [[noreturn]] void fail(const std::string& what) const;
    const std::string& word(size_t index) const;
    double toNumber(const std::string& text) const;
    double toPositive(const std::string& text) const;

    void allowOptions(std::initializer_list<std::string_view> names) const;
    const std::string& required(const std::string& name) const;
    /// A required option whose value must lie from `low` to `high`, both included.
    double required(const std::string& name, double low, double high) const;
    double option(const std::string& name, double fallback) const;
    /// An option whose value must lie from `low` to `high`, both included.
    double option(const std::string& name, double fallback, double low, double high) const;
    /// A required option that lists numbers: `pitch=180,50`.
    std::vector<double> numbers(const std::string& name) const;
    /// The same, each number from `low` to `high`.
    std::vector<double> numbers(const std::string& name, double low, double high) const;
};

/// The lines that say something, without their `//` comments.
std::vector<Line> readLines(std::istream& text);

std::vector<std::string> split(const std::string& text, char separator);

/// A word such as `d5:3`: what comes before the colon, and the number after it (1 without one).
struct TimedWord {
    std::string name;
    double length = 1;
};
TimedWord splitLength(const Line& line, const std::string& word);

template <class Value>
std::optional<Value> lookUp(const std::map<std::string, Value>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

/// The entry of a table, or a mistake at `line` that calls the name an unknown `kind`.
template <class Table>
auto& known(const Line& line, Table& table, const std::string& name, const std::string& kind) {
    const auto found = table.find(name);
    if (found == table.end()) line.fail("unknown " + kind + " '" + name + "'");
    return found->second;
}

}  // namespace bake::sound
