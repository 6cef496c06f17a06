#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// Premultiplied RGBA, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap(int width, int height) : width(width), height(height), bytes(4ul * width * height) {}

    /// A PNG or JPEG; `mask`, when not empty, is a grey image with its alpha. Both are taken from
    /// the package, which is refused if they do not decode or are not of one size.
    static Bitmap decode(std::string_view image, std::string_view mask = {});

    std::uint8_t* at(int x, int y) { return &bytes[4ul * (y * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[4ul * (y * width + x)]; }

    Bitmap halved() const;
    /// Any rectangle; outside the bitmap its edge repeats.
    Bitmap cut(int left, int top, int cutWidth, int cutHeight) const;
};

}  // namespace platform
