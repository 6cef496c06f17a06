#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/TextStyle.h"

struct stbtt_fontinfo;

namespace platform {

struct TextLayout {
    struct Glyph {
        char32_t character;
        Point pen;  ///< On the baseline.
    };

    double fontSize = 0;  ///< Less than the style's when the text had to shrink to fit.
    int lines = 0;
    std::vector<Glyph> glyphs;
    Rect used;  ///< Around its lines, each a font size high, in the box's coordinates.
};

/// The coverage of one glyph.
struct GlyphBitmap {
    int left = 0;  ///< From the pen.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class Font {
public:
    /// `file`, a TrueType font, must outlive this. Throws std::runtime_error if it is none.
    explicit Font(std::string_view file);
    ~Font();

    bool has(char32_t character) const;
    /// Sets text in a box, shrinking it if it would not fit. No line begins with closing
    /// punctuation or ends with an opening bracket, and Latin words and numbers stay whole.
    TextLayout layOut(std::string_view text, Point box, const TextStyle& style) const;
    /// `spread` thickens the glyph by that many pixels all round, for outlines.
    GlyphBitmap rasterize(char32_t character, int pixelSize, double spread) const;

private:
    double widthOf(std::u32string_view text, const TextStyle& style) const;
    std::vector<std::u32string_view> breakLines(std::u32string_view text, double width,
                                                const TextStyle& style) const;

    std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace platform
