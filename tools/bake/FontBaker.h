#pragma once

#include <set>

#include "bake/Sources.h"
#include "platform/Font.h"

namespace bake {

/// Gathers the characters that the game can show, and cuts the font down to them.
class FontBaker {
public:
    explicit FontBaker(std::string fontFile);

    /// Takes the characters of a source, `//` comments aside. Throws platform::SourceError for one
    /// that the font lacks.
    void need(std::string_view source);
    std::string subset() const;

private:
    std::string file_;
    platform::Font font_;
    std::set<char32_t> characters_;
};

}  // namespace bake
