/*
 * Collects characters from source texts and has HarfBuzz cut the font down to them. The
 * constructor starts the set, need() adds to it and refuses what the font cannot show, and
 * subset() cuts by what has been gathered so far, so it has to come last.
 */
#include "bake/FontBaker.h"

#include <hb-subset.h>

#include <sstream>

namespace bake {

namespace {

// Pairs a HarfBuzz object with its destroy function, so that it is released on a throw too.
template <class T>
auto owned(T* object, void (*destroy)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

}  // namespace

FontBaker::FontBaker(std::string fontFile) : file_(std::move(fontFile)), font_(file_) {
    // Printable ASCII is kept whether or not a source uses it.
    for (char32_t character = ' '; character <= '~'; ++character) characters_.insert(character);
}

void FontBaker::need(std::string_view source) {
    std::istringstream lines{std::string(source)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        for (const char32_t character : platform::decodeUtf8(line.substr(0, line.find("//")))) {
            // Control characters such as tabs need no glyph. The insert fails for a character seen
            // before, so the font is asked about each one once.
            if (character < ' ' || !characters_.insert(character).second || font_.has(character)) {
                continue;
            }
            std::ostringstream message;
            message << "the font lacks U+" << std::hex << std::uppercase
                    << std::uint32_t{character};
            throw platform::SourceError(number, message.str());
        }
    }
}

std::string FontBaker::subset() const {
    const auto blob =
        owned(hb_blob_create(file_.data(), file_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
              hb_blob_destroy);
    const auto face = owned(hb_face_create(blob.get(), 0), hb_face_destroy);
    const auto wanted = owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    hb_subset_input_set_flags(wanted.get(), HB_SUBSET_FLAGS_NO_HINTING);
    for (const char32_t each : characters_) {
        hb_set_add(hb_subset_input_unicode_set(wanted.get()), each);
    }
    // Keeps no optional layout features, such as kerning.
    hb_set_clear(hb_subset_input_set(wanted.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
    // The licence reserves the font's name, so the subset keeps only its copyright and licence.
    hb_set_t* names = hb_subset_input_set(wanted.get(), HB_SUBSET_SETS_NAME_ID);
    hb_set_clear(names);
    for (const int id : {0, 13, 14}) hb_set_add(names, id);

    const auto cut = owned(hb_subset_or_fail(face.get(), wanted.get()), hb_face_destroy);
    if (!cut) throw std::runtime_error("the font could not be cut down");
    const auto bytes = owned(hb_face_reference_blob(cut.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* data = hb_blob_get_data(bytes.get(), &size);
    // Copies the bytes out before the blob that holds them is released.
    return {data, size};
}

}  // namespace bake
