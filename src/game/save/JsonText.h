#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A view of well-formed JSON that is taken apart without being parsed: the parts keep their
/// bytes, and no depth of nesting can use up the stack.
class JsonText {
public:
    /// None unless `text` is well-formed.
    static std::optional<JsonText> of(std::string_view text);

    std::string_view text() const { return text_; }
    bool isObject() const { return text_.starts_with('{'); }
    bool isArray() const { return text_.starts_with('['); }
    /// How many arrays and objects lie within one another.
    int depth() const;

    /// Of an array. Those of an object are its keys and values in turn.
    std::vector<JsonText> elements() const;
    /// Of an object, as they read once their escapes are undone.
    std::vector<std::string> keys() const;
    /// The first of that key.
    std::optional<JsonText> member(std::string_view key) const;

private:
    explicit JsonText(std::string_view text);

    /// What a string says, its escapes undone.
    std::string unquoted() const;

    std::string_view text_;
};
