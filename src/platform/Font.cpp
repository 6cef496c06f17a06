#include "platform/Font.h"

#include <stb/stb_truetype.h>

#include "platform/Strings.h"

namespace platform {

namespace {

constexpr double kSmallestFont = 7;
/// From the middle of a line down to its baseline, in font sizes.
constexpr double kBaseline = 0.36;

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：？！）】》」』”’…—～,.;:?!)% ";
    constexpr std::u32string_view opening = U"（【《「『“‘(";
    const auto inWord = [](char32_t c) { return c > ' ' && c < 0x7F; };
    return closing.find(after) == closing.npos && opening.find(before) == opening.npos &&
           !(inWord(before) && inWord(after));
}

GlyphBitmap thickened(const GlyphBitmap& glyph, double spread) {
    const int reach = static_cast<int>(std::ceil(spread));
    GlyphBitmap wide{glyph.left - reach,
                     glyph.top - reach,
                     glyph.width + 2 * reach,
                     glyph.height + 2 * reach,
                     {}};
    wide.pixels.resize(wide.width * wide.height);
    for (int dy = 0; dy <= 2 * reach; ++dy) {
        for (int dx = 0; dx <= 2 * reach; ++dx) {
            const double weight = std::min(spread + 1 - std::hypot(dx - reach, dy - reach), 1.0);
            if (weight <= 0) continue;
            for (int y = 0; y < glyph.height; ++y) {
                const std::uint8_t* from = &glyph.pixels[y * glyph.width];
                std::uint8_t* to = &wide.pixels[(y + dy) * wide.width + dx];
                for (int x = 0; x < glyph.width; ++x) {
                    to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight));
                }
            }
        }
    }
    return wide;
}

}  // namespace

Font::Font(std::string_view file) : info_(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(info_.get(), reinterpret_cast<const unsigned char*>(file.data()), 0)) {
        fail("the font cannot be read");
    }
}

Font::~Font() = default;

bool Font::has(char32_t character) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character)) != 0;
}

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

std::vector<std::u32string_view> Font::breakLines(std::u32string_view text, double width,
                                                  const TextStyle& style) const {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        size_t end = 0;
        size_t lastBreak = 0;
        for (double used = 0; end < text.size() && text[end] != '\n'; ++end) {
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
        const double height = ((std::ssize(lines) - 1) * style.leading + 1) * style.fontSize;
        return height <= box.y && std::all_of(lines.begin(), lines.end(), [&](auto line) {
                   return widthOf(line, style) <= box.x + 0.01;
               });
    };
    for (;; style.fontSize -= 0.5) {
        lines = breakLines(characters, box.x, style);
        if (fits() || style.fontSize <= kSmallestFont) break;
    }

    TextLayout layout{style.fontSize, static_cast<int>(lines.size()), {}};
    const double pitch = style.leading * style.fontSize;
    double middle = style.wraps ? style.fontSize / 2 : (box.y - (layout.lines - 1) * pitch) / 2;
    for (const auto line : lines) {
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
    if (glyph.pixels.empty()) return {};
    stbtt_MakeCodepointBitmap(info_.get(), glyph.pixels.data(), glyph.width, glyph.height,
                              glyph.width, scale, scale, code);
    return spread > 0 ? thickened(glyph, spread) : glyph;
}

}  // namespace platform
