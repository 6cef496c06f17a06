/*
 * Compresses bitmaps in memory, as PNG through libpng's simplified interface and as JPEG through
 * libjpeg. The PNG variants differ in the pixels and format they hand to one shared writer, which
 * throws when libpng fails. Too great a loss of colour is no failure: the palette variant then
 * returns nothing, and the caller picks another format.
 */
#include "bake/pictures/ImageFiles.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
// It needs <cstdio> first.
#include <jpeglib.h>

#include "bake/pictures/Palette.h"

namespace bake {

namespace {

using platform::Bitmap;

/// Root mean square, in steps of 1/255.
constexpr double kUnseenError = 4;

// `like` gives just the width and height; the pixels come separately, in the layout that `format`
// names.
std::string writePng(const Bitmap& like, png_uint_32 format,
                     const std::vector<std::uint8_t>& pixels,
                     const std::vector<Rgba>& palette = {}) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(like.width),
                    .height = static_cast<png_uint_32>(like.height),
                    .format = format,
                    .colormap_entries = static_cast<png_uint_32>(palette.size())};
    // An upper bound for the buffer. The call below replaces it with the true length, to which the
    // string is then cut.
    size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0,
                                   palette.data())) {
        throw std::runtime_error(image.message);
    }
    return file.substr(0, size);
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    return writePng(bitmap, PNG_FORMAT_RGBA, bitmap.bytes);
}

std::optional<std::string> encodePalettePng(const Bitmap& bitmap) {
    const PalettePicture picture = reduceColors(bitmap);
    if (picture.error > kUnseenError) return std::nullopt;
    return writePng(bitmap, PNG_FORMAT_RGBA_COLORMAP, picture.pixels, picture.palette);
}

std::string encodeAlphaPng(const Bitmap& bitmap) {
    std::vector<std::uint8_t> alpha;
    for (size_t i = 3; i < bitmap.bytes.size(); i += 4) alpha.push_back(bitmap.bytes[i]);
    return writePng(bitmap, PNG_FORMAT_GRAY, alpha);
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    // The error handler has to be set before the compressor is created. The standard one ends the
    // process on a fatal error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // With no buffer given, libjpeg allocates one itself and leaves it to the caller to free.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = 4;
    // The fourth byte is skipped, so transparency is lost here. It must be set before the
    // defaults, which depend on it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        JSAMPROW row = const_cast<std::uint8_t*>(bitmap.at(0, y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The pointer and size are final only once compression has finished.
    std::string file(reinterpret_cast<char*>(bytes), size);
    std::free(bytes);
    return file;
}

}  // namespace bake
