/*
 * Splits JSON into views of its parts by counting brackets in a flat loop. The parser checks the
 * text once in JsonText::of, and everything after relies on that check. The views point into the
 * caller's text, which must outlive them.
 */
#include "game/save/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Calls `visit(position, depth)` for each character outside the strings. A bracket counts as
/// lying inside what it opens or closes.
void scan(std::string_view text, auto visit) {
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // string.
            for (++at; text[at] != '"'; ++at) at += text[at] == '\\';
            continue;
        }
        depth += c == '[' || c == '{';
        visit(at, depth);
        depth -= c == ']' || c == '}';
    }
}

}  // namespace

JsonText::JsonText(std::string_view text) : text_(text) {
    // For blank text both searches give npos: min caps the first at the size, and the + 1 below
    // wraps the second to 0, leaving an empty view.
    text_.remove_prefix(std::min(text_.find_first_not_of(kBlanks), text_.size()));
    text_ = text_.substr(0, text_.find_last_not_of(kBlanks) + 1);
}

std::optional<JsonText> JsonText::of(std::string_view text) {
    text = text.substr(0, text.find('\0'));  // The parser, too, reads no further.
    if (!nlohmann::json::accept(text)) return std::nullopt;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return JsonText(text);
}

int JsonText::depth() const {
    int deepest = 0;
    scan(text_, [&](size_t, int depth) { deepest = std::max(deepest, depth); });
    return deepest;
}

std::vector<JsonText> JsonText::elements() const {
    std::vector<JsonText> found;
    size_t start = 1;
    scan(text_, [&](size_t at, int depth) {
        // In [1,[2,3]] the inner comma has depth 2 and is passed over, which yields 1 and [2,3].
        const bool endsOne = text_[at] == ',' || text_[at] == ':' || at + 1 == text_.size();
        if (depth != 1 || !endsOne) return;
        const JsonText element(text_.substr(start, at - start));
        // An empty array or object reaches this with nothing between its brackets.
        if (!element.text_.empty()) found.push_back(element);
        start = at + 1;
    });
    return found;
}

std::vector<std::string> JsonText::keys() const {
    std::vector<std::string> found;
    if (!isObject()) return found;
    const std::vector<JsonText> parts = elements();
    // Keys sit at the even places, each followed by its value.
    for (size_t i = 0; i < parts.size(); i += 2) found.push_back(parts[i].unquoted());
    return found;
}

std::optional<JsonText> JsonText::member(std::string_view key) const {
    if (!isObject()) return std::nullopt;
    const std::vector<JsonText> parts = elements();
    for (size_t i = 0; i < parts.size(); i += 2) {
        if (parts[i].unquoted() == key) return parts[i + 1];
    }
    return std::nullopt;
}

std::string JsonText::unquoted() const { return nlohmann::json::parse(text_).get<std::string>(); }
