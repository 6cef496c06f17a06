/*
 * Decodes UTF-8 and reports messages, fatal ones by aborting.
 */
#include "platform/Strings.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The lead byte tells how many continuation bytes follow. C3 A9 misses one: 3 from the
        // lead, shifted by 6 and joined with 0x29, gives U+00E9.
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        const bool stray = lead >= 0x80 && missing == 0;
        char32_t character = missing ? lead & (0x3F >> missing) : lead;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        // A sequence cut short yields one replacement, and decoding resumes at the byte that broke
        // it.
        decoded += stray || missing ? U'\uFFFD' : character;
    }
    return decoded;
}

void warn(std::string_view message) {
    std::fprintf(stderr, "mistide: %.*s\n", static_cast<int>(message.size()), message.data());
}

void fail(std::string_view message) {
    warn(message);
    std::abort();
}

}  // namespace platform
