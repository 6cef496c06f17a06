/*
 * Measures, lays out and rasterizes text from one TrueType font with stb_truetype. Layout breaks
 * the decoded text into lines at the wanted size, tries again at smaller sizes until the lines fit
 * the box, then gives each character a pen on its baseline. One width routine serves the line
 * breaking, the fit test and the pen positions, so the three agree. Rasterizing is separate: it
 * takes a glyph's coverage from the font and, for outlines, widens it by way of a map of distances
 * to the glyph.
 */
#include "platform/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Strings.h"

namespace platform {

namespace {

constexpr double kSmallestFont = 7;
/// From the middle of a line down to its baseline, in font sizes.
constexpr double kBaseline = 0.36;

// The space counts as a closing mark, so a break comes after it and never before it: in "to be"
// the line may end with "to " and the next begin with "be". Two printable ASCII characters are
// never parted, so "3.5" and "a-b" stay whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：？！）】》」』”’…—～,.;:?!)% ";
    constexpr std::u32string_view opening = U"（【《「『“‘(";
    const auto inWord = [](char32_t c) { return c > ' ' && c < 0x7F; };
    return closing.find(after) == closing.npos && opening.find(before) == opening.npos &&
           !(inWord(before) && inWord(after));
}

/// Stands for "no letter along this line".
constexpr double kFar = 1e20;

/// Replaces each entry of a line by the least of (i - j)² + line[j] over all j: the lower envelope
/// of the parabolas rooted at the entries. With 0 on the letter and kFar elsewhere, the squared
/// distance to the nearest cell of the letter along the line.
void lowerEnvelope(std::vector<double>& line, std::vector<int>& roots, std::vector<double>& from) {
    const int n = static_cast<int>(line.size());
    // Where the parabolas of q and r cross, for q > r: r is lower to the left of it, q to the
    // right. With 0 at both 4 and 0 this is 16 / 8 = 2, halfway.
    const auto meet = [&](int q, int r) {
        return (line[q] + 1.0 * q * q - line[r] - 1.0 * r * r) / (2.0 * (q - r));
    };
    int k = 0;
    roots[0] = 0;
    // Lower than any crossing of values between 0 and kFar, which lie above -kFar, so the inner
    // loop below stops before k drops under 0.
    from[0] = -kFar * 4;
    for (int q = 1; q < n; ++q) {
        double at = meet(q, roots[k]);
        while (at <= from[k]) at = meet(q, roots[--k]);
        roots[++k] = q;
        from[k] = at;
    }
    // The loop below overwrites the line while later entries still need the old values at their
    // roots.
    const std::vector<double> source = line;
    for (int q = 0, j = 0; q < n; ++q) {
        while (j < k && from[j + 1] <= q) ++j;
        line[q] = 1.0 * (q - roots[j]) * (q - roots[j]) + source[roots[j]];
    }
}

/// The squared distance from each pixel of a box, `reach` wider than the glyph all round, to the
/// nearest pixel of the glyph that is covered at least `least`. Measured exactly, in two passes.
std::vector<double> distancesTo(const GlyphBitmap& glyph, int reach, std::uint8_t least) {
    const int width = glyph.width + 2 * reach;
    const int height = glyph.height + 2 * reach;
    // Finite and not infinity, since the crossing of two empty cells subtracts one from the other
    // and must not give NaN.
    std::vector<double> distance(width * height, kFar);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.pixels[y * glyph.width + x] >= least) {
                distance[(y + reach) * width + x + reach] = 0;
            }
        }
    }
    std::vector<double> line;
    std::vector<int> roots(std::max(width, height));
    std::vector<double> from(roots.size() + 1);
    // Columns first, then rows, which works because the squared distance is a sum of a vertical
    // and a horizontal part. For a covered pixel 4 rows and 3 columns away, the first pass leaves
    // 16 in its column and the second adds 9, giving 25.
    for (int x = 0; x < width; ++x) {
        line.resize(height);
        for (int y = 0; y < height; ++y) line[y] = distance[y * width + x];
        lowerEnvelope(line, roots, from);
        for (int y = 0; y < height; ++y) distance[y * width + x] = line[y];
    }
    for (int y = 0; y < height; ++y) {
        const auto row = distance.begin() + y * width;
        line.assign(row, row + width);
        lowerEnvelope(line, roots, from);
        std::copy(line.begin(), line.end(), row);
    }
    return distance;
}

/// Covers each pixel as far as `spread` from the glyph's body, fading over one pixel more. Wide
/// outlines cost no more than narrow ones.
GlyphBitmap thickened(const GlyphBitmap& glyph, double spread) {
    // Rounding up is wide enough for the fade: pixels beyond the box are at least reach + 1 from
    // the body, where the coverage has fallen to 0. With a spread of 1.5 the reach is 2, and
    // pixels at distances 1, 2 and 3 get 1, 0.5 and 0.
    const int reach = static_cast<int>(std::ceil(spread));
    GlyphBitmap wide{glyph.left - reach,
                     glyph.top - reach,
                     glyph.width + 2 * reach,
                     glyph.height + 2 * reach,
                     {}};
    const std::vector<double> distance = distancesTo(glyph, reach, 128);
    wide.pixels.resize(wide.width * wide.height);
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 0; x < wide.width; ++x) {
            const int i = y * wide.width + x;
            const bool inside =
                x >= reach && y >= reach && x < reach + glyph.width && y < reach + glyph.height;
            // The glyph's own coverage wins where it is higher. A stroke so thin that no pixel
            // reaches 128 has no body to measure from, and comes out as it was.
            const double own = inside ? glyph.pixels[(y - reach) * glyph.width + x - reach] : 0;
            const double edge = std::clamp(spread + 1 - std::sqrt(distance[i]), 0.0, 1.0);
            wide.pixels[i] = static_cast<std::uint8_t>(std::lround(std::max(own, 255 * edge)));
        }
    }
    return wide;
}

}  // namespace

Font::Font(std::string_view file) : info_(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(info_.get(), reinterpret_cast<const unsigned char*>(file.data()), 0)) {
        throw std::runtime_error("the font cannot be read");
    }
}

// Defined here because the unique_ptr can delete stbtt_fontinfo only where that type is complete.
Font::~Font() = default;

// Index 0 is the glyph that TrueType fonts show for missing characters.
bool Font::has(char32_t character) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character)) != 0;
}

// Spacing is in font sizes and follows every character, the last one too. There is no kerning, so
// a text is as wide as the sum of its characters, which lets callers add them up one by one.
double Font::widthOf(std::u32string_view text, const TextStyle& style) const {
    const double scale = stbtt_ScaleForMappingEmToPixels(info_.get(), 1);
    double ems = 0;
    for (const char32_t character : text) {
        int advance = 0;
        stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(character), &advance, nullptr);
        ems += advance * scale + style.spacing;
    }
    return ems * style.fontSize;
}

// The lines are views into `text` and last no longer than its characters. A newline belongs to no
// line; an empty text gives no lines, and "a\n\nb" gives three, the middle one empty.
std::vector<std::u32string_view> Font::breakLines(std::u32string_view text, double width,
                                                  const TextStyle& style) const {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        size_t end = 0;
        size_t lastBreak = 0;
        for (double used = 0; end < text.size() && text[end] != '\n'; ++end) {
            // Noted before the character is measured, so the one that overflows can itself start
            // the next line. With characters 10 wide and a width of 35, "ab cd" overflows at "c"
            // and splits into "ab " and "cd". Where no break has come yet the line runs on past
            // the width, and `layOut` finds it too wide.
            if (end > 0 && mayBreakBetween(text[end - 1], text[end])) lastBreak = end;
            used += widthOf(text.substr(end, 1), style);
            if (style.wraps && used > width + 0.01 && lastBreak > 0) {
                end = lastBreak;
                break;
            }
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

TextLayout Font::layOut(std::string_view text, Point box, const TextStyle& wanted) const {
    const std::u32string characters = decodeUtf8(text);
    TextStyle style = wanted;
    std::vector<std::u32string_view> lines;
    const auto fits = [&] {
        // Signed, so that no lines at all count as -1 pitches and do not wrap around. Three lines
        // with a leading of 1.5 at size 20 take (2 * 1.5 + 1) * 20 = 80.
        const double height = ((std::ssize(lines) - 1) * style.leading + 1) * style.fontSize;
        return height <= box.y && std::all_of(lines.begin(), lines.end(), [&](auto line) {
                   return widthOf(line, style) <= box.x + 0.01;
               });
    };
    // Lines are broken anew for each size, as smaller letters change where they wrap. The search
    // ends at the first size not above kSmallestFont, even if the text still does not fit.
    for (;; style.fontSize -= 0.5) {
        lines = breakLines(characters, box.x, style);
        if (fits() || style.fontSize <= kSmallestFont) break;
    }

    TextLayout layout{style.fontSize, static_cast<int>(lines.size()), {}};
    const double pitch = style.leading * style.fontSize;
    // Wrapping text starts at the top of the box; other text is centred vertically. Two lines with
    // a pitch of 30 in a box 100 high have their middles at 35 and 65.
    double middle = style.wraps ? style.fontSize / 2 : (box.y - (layout.lines - 1) * pitch) / 2;
    for (const auto line : lines) {
        // Gives back the spacing after the last character, which would otherwise push the line off
        // centre. In a box 100 wide, a line measuring 62 with 2 of spacing leaves 40, so centred
        // it starts at 20.
        const double slack = box.x - widthOf(line, style) + style.spacing * style.fontSize;
        double x = style.align == Align::Left     ? 0
                   : style.align == Align::Center ? slack / 2
                                                  : slack;
        const Rect lineBox{x, middle - style.fontSize / 2, box.x - slack, style.fontSize};
        layout.used = layout.used.united(lineBox);
        for (size_t i = 0; i < line.size(); ++i) {
            layout.glyphs.push_back({line[i], {x, middle + kBaseline * style.fontSize}});
            x += widthOf(line.substr(i, 1), style);
        }
        middle += pitch;
    }
    return layout;
}

GlyphBitmap Font::rasterize(char32_t character, int pixelSize, double spread) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixelSize));
    const int code = static_cast<int>(character);
    GlyphBitmap glyph;
    int right = 0;
    int bottom = 0;
    stbtt_GetCodepointBitmapBox(info_.get(), code, scale, scale, &glyph.left, &glyph.top, &right,
                                &bottom);
    glyph.width = right - glyph.left;
    glyph.height = bottom - glyph.top;
    glyph.pixels.resize(glyph.width * glyph.height);
    // Characters without ink, such as the space, end here with an empty bitmap.
    if (glyph.pixels.empty()) return {};
    stbtt_MakeCodepointBitmap(info_.get(), glyph.pixels.data(), glyph.width, glyph.height,
                              glyph.width, scale, scale, code);
    return spread > 0 ? thickened(glyph, spread) : glyph;
}

}  // namespace platform
