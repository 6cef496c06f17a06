/*
 * Finds the playing time of an Ogg Vorbis sound by walking page headers, without decoding audio.
 * The first page must open with the identification packet, which gives the sample rate; the last
 * granule position found is the sample count. Input that breaks this pattern gives 0.
 */
#include "platform/Ogg.h"

#include <cstdint>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kCapture = "OggS";
constexpr size_t kPageHeader = 27;  ///< Up to the table of segment lengths.
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentsAt = 26;
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr size_t kRateAt = 12;  ///< In the identification packet.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
constexpr std::uint64_t kLongest = 24 * 60 * 60;  ///< Seconds; longer is not a sound of ours.

// The caller makes sure that `at + size` stays within the bytes. The cast keeps bytes from 0x80 up
// from being sign-extended.
std::uint64_t littleEndian(std::string_view bytes, size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

int oggMilliseconds(std::string_view ogg) {
    std::uint64_t rate = 0;
    std::uint64_t samples = 0;
    for (size_t page = 0; page + kPageHeader <= ogg.size();) {
        if (ogg.substr(page, kCapture.size()) != kCapture) return 0;
        const size_t segments = static_cast<std::uint8_t>(ogg[page + kSegmentsAt]);
        const size_t body = page + kPageHeader + segments;
        // Only the segment table must fit: a body cut short just carries the walk past the end,
        // and its page still counts.
        if (body > ogg.size()) return 0;
        size_t length = 0;
        for (size_t i = 0; i < segments; ++i) {
            length += static_cast<std::uint8_t>(ogg[page + kPageHeader + i]);
        }
        if (page == 0) {
            if (ogg.substr(body, kIdentification.size()) != kIdentification ||
                body + kRateAt + 4 > ogg.size()) {
                return 0;
            }
            rate = littleEndian(ogg, body + kRateAt, 4);
        }
        // Counted from the start; a page on which no packet ends counts none.
        const std::uint64_t granule = littleEndian(ogg, page + kGranuleAt, 8);
        if (granule != kNoGranule) samples = granule;
        page = body + length;
    }
    if (rate == 0) return 0;
    const std::uint64_t seconds = samples / rate, rest = samples % rate;
    // Whole seconds and remainder are scaled apart, so a huge sample count is never multiplied
    // directly. 44101 samples at 44100 Hz give 1000 + 1 = 1001.
    const std::uint64_t milliseconds = seconds * 1000 + (rest * 1000 + rate - 1) / rate;
    return seconds > kLongest ? 0 : static_cast<int>(milliseconds);
}

}  // namespace platform
