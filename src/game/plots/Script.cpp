/*
 * Turns the text of a story into a title and named sections of typed script lines, and refuses
 * what breaks the format with the number of the line. The parser goes through the text once,
 * keeping track of the open section and its kind. Each line is first converted to its type, then
 * checked against the kind of section and the line before it, and only then appended. Mistakes of
 * this sort therefore surface when a story is read, not when its scene plays.
 */
#include "game/plots/Script.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "game/plots/Speakers.h"
#include "platform/SourceError.h"
#include "platform/Strings.h"

using platform::cat;

namespace script {
namespace {

using Words = std::span<const std::string_view>;

// Full-width, so it takes several bytes; text after it is found by its size, not by adding 1.
constexpr std::string_view kColon = "：";
// The groups of a stage are numbered 0 to 9, as `Plot::kGroups` has it.
constexpr int kLastGroup = 9;
constexpr int kLastCharacter = 40;
constexpr int kLastRowOrColumn = 99;

template <class... Kinds>
bool isAnyOf(const ScriptLine& line) {
    return (std::holds_alternative<Kinds>(line) || ...);
}

// Lines that neither this nor `needsBattle` names, such as speech, may stand in any section.
bool needsStoryScene(const ScriptLine& line) {
    return isAnyOf<Background>(line) || isToken(line, kMarch);
}

bool needsBattle(const ScriptLine& line) {
    return isAnyOf<LookAtCell, LookAtUnit, ChangeAi, AddMan, SubMan, SetWeiZi, DrawQu, Aim,
                   ShowList>(line) ||
           isToken(line, kWon) || isToken(line, kLost) || isToken(line, kReport);
}

// Carriage returns go too, so files with Windows line ends read the same. Text made of blanks
// alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// Empty pieces are kept, which keeps the line count right: "a,,b" gives three pieces, and empty
// text gives one. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

// Good for one text only: `read` moves the story out and resets none of the parser's state.
class Parser {
public:
    explicit Parser(const Story::Check& check) : check_(check) {}

    Story read(std::string_view text) {
        for (const std::string_view line : split(text, '\n')) {
            // Blank lines and comments count as well, starting from 1, so errors name the line
            // that an editor shows.
            ++number_;
            readLine(trimmed(line));
        }
        // No header follows the last section, so it is closed here.
        closeSection();
        return std::move(story_);
    }

private:
    [[noreturn]] void refuse(const std::string& why) const {
        throw platform::SourceError(number_, why);
    }

    void readLine(std::string_view text) {
        constexpr std::string_view kTitle = "title ";
        if (text.empty() || text.starts_with("//")) return;
        if (text.starts_with('[') && text.ends_with(']')) {
            openSection(text.substr(1, text.size() - 2));
        } else if (section_) {
            // Once a section is open, a title line lands here and is refused as an unknown op.
            append(lineOf(text));
        } else if (text.starts_with(kTitle)) {
            story_.title = trimmed(text.substr(kTitle.size()));
        } else {
            refuse("only the title may come before the first section");
        }
    }

    void openSection(std::string_view name) {
        // Must run while `section_` still points to the old section.
        closeSection();
        const auto [section, isNew] = story_.sections.try_emplace(std::string(name));
        if (!isNew) refuse(cat("a second section [", name, "]"));
        section_ = &section->second;
        inStoryScene_ = name == "before" || name == "after";
        inBattle_ = name.starts_with("round ") || name.starts_with("event ");
        // Only the refusal matters and the value is dropped: "round 3" passes, "round x" and
        // "event 1000" do not.
        if (inBattle_) integer(name.substr(name.find(' ') + 1), -999, 999);
    }

    // Catches a report at the very end of a section, where `checkOrder` has no next line to look
    // at. The error names the last script line, since `number_` may already stand at the next
    // header.
    void closeSection() const {
        if (section_ && !section_->empty() && isToken(section_->back(), kReport)) {
            throw platform::SourceError(lastNumber_, cat(kWon, " must follow ", kReport));
        }
    }

    void append(ScriptLine line) {
        if (inBattle_ && needsStoryScene(line)) refuse("this line only works in a story scene");
        if (inStoryScene_ && needsBattle(line)) refuse("this line only works in a battle");
        // The line has not joined the section yet, so `back()` is still the one before it. The
        // caller's check follows the built-in ones and has to precede the move.
        if (!section_->empty()) checkOrder(section_->back(), line);
        if (check_) check_(line, number_);
        section_->push_back(std::move(line));
        lastNumber_ = number_;
    }

    // Looks back one line only. A sound directly followed by music is refused, but not with a
    // speech in between; blank lines and comments do not separate them, as they are never
    // appended.
    void checkOrder(const ScriptLine& before, const ScriptLine& line) const {
        if (isInstant(before) && isInstant(line)) refuse("two instant ops in a row");
        if (isAnyOf<Select>(before)) refuse("nothing may follow a choice");
        if (isToken(before, kWon) || isToken(before, kLost)) {
            refuse("nothing may follow the end of the stage");
        }
        if (isToken(before, kReport) && !isToken(line, kWon)) {
            refuse(cat(kWon, " must follow ", kReport));
        }
    }

    ScriptLine lineOf(std::string_view text) const {
        if (text.starts_with("> ")) return Narration{std::string(trimmed(text.substr(2)))};
        // A colon after the first space belongs to an op's argument.
        const size_t colon = text.find(kColon);
        // Without a space the right side is `npos`, the largest value, so any colon marks a
        // speaker. With neither, the comparison is false and the line is read as an op.
        if (colon < text.find(' ')) {
            return speech(text.substr(0, colon), text.substr(colon + kColon.size()));
        }
        std::vector<std::string_view> words = split(text, ' ');
        // Runs of spaces leave empty words behind. At least one word remains, because `readLine`
        // skips empty text, so `front` is valid.
        std::erase(words, "");
        return op(words.front(), Words(words).subspan(1));
    }

    Speech speech(std::string_view name, std::string_view text) const {
        const auto speaker = std::find(kSpeakers.begin(), kSpeakers.end(), name);
        if (speaker == kSpeakers.end()) refuse(cat("unknown speaker ", name));
        if (text.empty()) refuse(cat(name, " says nothing"));
        // The speaker is kept as a position in `kSpeakers`, by which `boxText` finds the name
        // again.
        return {static_cast<int>(speaker - kSpeakers.begin()), std::string(text)};
    }

    // `words` leaves out the op's own name. The counts are checked here so that the helpers can
    // index without testing; only `aim` checks its own. A known name with a wrong count falls
    // through to the same refusal as an unknown one.
    ScriptLine op(std::string_view name, Words words) const {
        const size_t count = words.size();
        if (name == "hide" && count == 0) return Hide{};
        if (name == "sound" && count == 1) return Sound{std::string(words[0])};
        if (name == "music" && count == 1) return music(words[0]);
        if (name == "duiqi" && count == 2) return duiqi(words[0], words[1]);
        if (name == "changeAI" && count >= 3) return changeAi(words);
        if (name == "pic" && (count == 1 || (count == 2 && words[1] == "hide"))) {
            return Background{std::string(words[0]), count == 2};
        }
        if (name == "select" && count >= 1 && count <= 4) return select(words);
        if (name == "addMan" && count >= 1) return AddMan{integers(words, kLastGroup)};
        if (name == "subMan" && count >= 1) return subMan(words);
        if (name == "setWeiZi" && count == 0) return SetWeiZi{};
        if (name == "drawQu" && count >= 1) return drawQu(words);
        if (name == "aim") return aim(words);
        if (name == "showList" && count == 1 && words[0] == "Rw_list") return ShowList{};
        refuse(cat("unknown op, or the wrong arguments for it: ", name));
    }

    Music music(std::string_view key) const {
        if (key != "clear" && !key.starts_with("m_")) refuse(cat(key, " is no music key"));
        return {std::string(key)};
    }

    ScriptLine duiqi(std::string_view first, std::string_view second) const {
        // If the first word names a side, the second is a character; otherwise the two are a row
        // and a column.
        if (const auto list = sideNamed(first)) {
            return LookAtUnit{*list, integer(second, 0, kLastCharacter)};
        }
        return LookAtCell{cell(first, second)};
    }

    ChangeAi changeAi(Words words) const {
        ChangeAi line;
        // An asterisk leaves the field at its default.
        if (words[0] != "*") line.side = side(words[0]);
        if (words[1] != "*") line.group = integer(words[1], 0, kLastGroup);
        for (const std::string_view order : words.subspan(2)) {
            // The name keeps its equals sign: "fanji=1" splits into "fanji=" and "1". Without a
            // sign, `npos + 1` wraps to 0, the name comes out empty and the order is refused.
            const size_t equals = order.find('=');
            const std::string_view name = order.substr(0, equals + 1);
            const std::string_view value = order.substr(equals + 1);
            if (name == "move=") {
                line.orders.ai_move = AiMoveCode{integer(value, AiHold, AiMove)};
            } else if (name == "attack=") {
                line.orders.ai_attack = AiAttackCode{integer(value, AiAttackNone, AiAttackInPlace)};
            } else if (name == "fanji=") {
                line.orders.ai_fanji = integer(value, 0, 1);
            } else {
                refuse(cat("unknown order ", order));
            }
        }
        return line;
    }

    static Select select(Words words) {
        Select line;
        // The copy checks no bounds; it relies on `op` letting at most four words through.
        std::copy(words.begin(), words.end(), line.choices.begin());
        return line;
    }

    SubMan subMan(Words words) const {
        // The side is read first, so a lone "die" is refused here, before the subtraction below
        // could drop under 0.
        SubMan line{.side = side(words.front()), .die = words.back() == "die"};
        const Words indexes = words.subspan(1, words.size() - (line.die ? 2 : 1));
        // Stays unset when no character is named; to `Plot::subMan` an unset list means the whole
        // side.
        if (!indexes.empty()) line.indexes = integers(indexes, kLastCharacter);
        return line;
    }

    DrawQu drawQu(Words words) const {
        DrawQu line;
        // Only the last word can be a caption, and only if it has no comma; with one it is read as
        // a cell.
        if (words.back().find(',') == std::string_view::npos) {
            line.caption = words.back();
            words = words.first(words.size() - 1);
        }
        for (const std::string_view word : words) {
            const auto halves = split(word, ',');
            if (halves.size() != 2) refuse(cat(word, " is not ROW,COL"));
            line.cells.push_back(cell(halves[0], halves[1]));
        }
        if (line.cells.empty()) refuse("drawQu needs a cell");
        return line;
    }

    Aim aim(Words words) const {
        const auto slash = std::find(words.begin(), words.end(), "/");
        // The distance to the end is 0 when there is no slash and 1 when nothing follows it, so
        // the second test covers both. The first refuses an empty WIN part.
        if (slash == words.begin() || words.end() - slash < 2) refuse("aim needs WIN / LOSE");
        Aim line;
        line.objective.win.assign(words.begin(), slash);
        line.objective.lose.assign(slash + 1, words.end());
        return line;
    }

    SideCode side(std::string_view word) const {
        if (const auto code = sideNamed(word)) return *code;
        refuse(cat("unknown side ", word));
    }

    Cell cell(std::string_view row, std::string_view col) const {
        return {integer(row, 0, kLastRowOrColumn), integer(col, 0, kLastRowOrColumn)};
    }

    int integer(std::string_view word, int least, int most) const {
        int value = 0;
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, value);
        // `from_chars` stops at the first character that does not fit, so the `ptr` test is what
        // refuses "12x". An empty word, a leading plus and a number too large for an int are
        // refused as well.
        if (result.ec != std::errc() || result.ptr != end || value < least || value > most) {
            refuse(cat(word, " is not a number from ", least, " to ", most));
        }
        return value;
    }

    std::vector<int> integers(Words words, int most) const {
        std::vector<int> values;
        for (const std::string_view word : words) values.push_back(integer(word, 0, most));
        return values;
    }

    // Refers to the argument of `Story::parse`, so the parser must not outlive that call.
    const Story::Check& check_;
    Story story_;
    Script* section_ = nullptr;
    // Neither holds for a section that a stage picks by itself.
    bool inStoryScene_ = false;
    bool inBattle_ = false;
    int number_ = 0;
    int lastNumber_ = 0;  ///< Of the last script line.
};

}  // namespace

bool isInstant(const ScriptLine& line) {
    return isAnyOf<Sound, Music, LookAtCell, LookAtUnit, ChangeAi>(line);
}

// The whole text has to match; a narration that merely contains the token is not one.
bool isToken(const ScriptLine& line, std::string_view token) {
    const auto* narration = std::get_if<Narration>(&line);
    return narration && narration->text == token;
}

std::string boxText(const Speech& speech) {
    // `at` throws on a speaker outside the table, which a parsed line cannot hold.
    return cat(kSpeakers.at(speech.speaker), kColon, speech.text);
}

std::string boxText(const Narration& narration) { return cat("【", narration.text, "】"); }

}  // namespace script

Story Story::parse(std::string_view text, const Check& check) {
    return script::Parser(check).read(text);
}
