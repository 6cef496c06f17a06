#pragma once

#include <optional>
#include <string>

#include "platform/render/Bitmap.h"

namespace bake {

std::string encodePng(const platform::Bitmap& bitmap);
/// In 256 colours, at about a third of the size. None when the eye could tell.
std::optional<std::string> encodePalettePng(const platform::Bitmap& bitmap);
/// A grey picture of the alpha channel.
std::string encodeAlphaPng(const platform::Bitmap& bitmap);
std::string encodeJpeg(const platform::Bitmap& bitmap, int quality);

}  // namespace bake
