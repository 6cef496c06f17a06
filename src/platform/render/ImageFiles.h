#pragma once

#include <string>

#include "platform/render/Bitmap.h"

/// Image files, for the bake and for screenshots. The game itself writes none.
namespace platform {

std::string encodePng(const Bitmap& bitmap);
/// A grey picture of the alpha channel.
std::string encodeAlphaPng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace platform
