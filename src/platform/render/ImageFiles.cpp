/*
 * Encodes bitmaps in memory through stb_image_write, whose output callback appends each chunk to a
 * string, with zlib supplying the PNG compression.
 */
#include "platform/render/ImageFiles.h"

#include <zlib.h>

#include <cstdlib>

namespace {

/// Smaller and much faster than the writer's own compression.
unsigned char* deflateBytes(unsigned char* bytes, int size, int* deflatedSize, int) {
    // The worst case for this size, so compress cannot run out of room; it then sets room to the
    // length used.
    uLongf room = compressBound(size);
    auto* deflated = static_cast<unsigned char*>(std::malloc(room));
    compress(deflated, &room, bytes, size);
    *deflatedSize = static_cast<int>(room);
    // The writer releases this with free, hence malloc above.
    return deflated;
}

}  // namespace

// Has to be defined before the include that compiles the writer.
#define STBIW_ZLIB_COMPRESS deflateBytes
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

namespace {

void append(void* file, void* bytes, int size) {
    static_cast<std::string*>(file)->append(static_cast<char*>(bytes), size);
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    std::string file;
    stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, 4, bitmap.bytes.data(), 0);
    return file;
}

std::string encodeAlphaPng(const Bitmap& bitmap) {
    std::vector<std::uint8_t> alpha;
    for (size_t i = 3; i < bitmap.bytes.size(); i += 4) alpha.push_back(bitmap.bytes[i]);
    std::string file;
    stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, 1, alpha.data(), 0);
    return file;
}

// JPEG holds no alpha, so premultiplied colours come out as if over black.
std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    std::string file;
    stbi_write_jpg_to_func(append, &file, bitmap.width, bitmap.height, 4, bitmap.bytes.data(),
                           quality);
    return file;
}

}  // namespace platform
