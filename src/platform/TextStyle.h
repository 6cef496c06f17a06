#pragma once

#include <cstdint>
#include <optional>

#include "platform/Color.h"

namespace platform {

enum class Align : std::uint8_t { Left, Center, Right };

struct TextStyle {
    double fontSize = 16;
    Align align = Align::Left;
    bool wraps = false;    ///< Wrapped text starts at the top of its box; other text is centred.
    double leading = 1.4;  ///< Line pitch, in font sizes.
    double spacing = 0;    ///< Added between characters, in font sizes.
    std::optional<Color> outline;
    double outlineWidth = 0.08;  ///< In font sizes, drawn to the nearest hundredth.
    /// The outlined letters again, a little lower and to the right, as if lit from the upper left.
    std::optional<Color> shadow;

    bool operator==(const TextStyle&) const = default;
    void transfer(auto& archive) {
        archive(fontSize, align, wraps, leading, spacing, outline, outlineWidth, shadow);
    }
};

}  // namespace platform
