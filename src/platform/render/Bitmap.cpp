/*
 * Decodes packed images into premultiplied RGBA and makes smaller or cut-out copies of them. Rows
 * are stored without gaps, so decoding copies the pixels in one block, while halving and cutting
 * go pixel by pixel and clamp coordinates to the edge.
 */
#include "platform/render/Bitmap.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/Runtime.h"

namespace platform {

namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    // Freed by the decoder's own function, as the decoder allocated the bytes.
    std::unique_ptr<stbi_uc[], void (*)(void*)> bytes{nullptr, stbi_image_free};

    Decoded(std::string_view file, int channels) {
        bytes.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                          static_cast<int>(file.size()), &width, &height, nullptr,
                                          channels));
        if (!bytes) package().refuse(file);
    }
};

}  // namespace

Bitmap Bitmap::decode(std::string_view image, std::string_view mask) {
    const Decoded color(image, 4);
    Bitmap bitmap(color.width, color.height);
    std::memcpy(bitmap.bytes.data(), color.bytes.get(), bitmap.bytes.size());
    // Without a mask nothing multiplies the colours, so the file's are taken as premultiplied
    // already.
    if (mask.empty()) return bitmap;

    const Decoded alpha(mask, 1);
    if (alpha.width != color.width || alpha.height != color.height) package().refuse(mask);
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
        std::uint8_t* pixel = &bitmap.bytes[4ul * i];
        pixel[3] = alpha.bytes[i];
        // A JPEG rings around edges, and colour beyond the alpha would shine.
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = std::min(pixel[channel], pixel[3]);
        }
    }
    return bitmap;
}

// Averages blocks of two by two, rounding to nearest. Width 5 gives 3, and the last column
// averages column 4 with itself.
Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int lower = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y)[channel] + at(right, 2 * y)[channel] +
                                at(2 * x, lower)[channel] + at(right, lower)[channel];
                half.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// Needs a bitmap of at least one pixel. Starting at -1 with two extra pixels each way gives a
// one-pixel border of repeated edge.
Bitmap Bitmap::cut(int left, int top, int cutWidth, int cutHeight) const {
    Bitmap part(cutWidth, cutHeight);
    for (int y = 0; y < cutHeight; ++y) {
        const int row = std::clamp(top + y, 0, height - 1);
        for (int x = 0; x < cutWidth; ++x) {
            std::memcpy(part.at(x, y), at(std::clamp(left + x, 0, width - 1), row), 4);
        }
    }
    return part;
}

}  // namespace platform
