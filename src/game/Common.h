#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Cell.h"
#include "platform/Platform.h"

// The platform's words that every file of the game speaks.
using platform::cat;
using platform::Clip;
using platform::Color;
using platform::Handler;
using platform::make;
using platform::Node;
using platform::Object;
using platform::Picture;
using platform::Point;
using platform::randomBelow;
using platform::Rect;
using platform::Ref;
using platform::Shape;
using platform::Text;
using platform::Timer;
using platform::Tint;

class Rw;
using Units = std::vector<Ref<Rw>>;

/// Whether the pointer is in a button's box. False for one that the window leaves out.
inline bool pointerOn(const Node& window, std::string_view button) {
    const Node* node = window.find(button);
    return node && node->pointerInBox();
}

/// Dismisses the object, if there is one, and lets go of it.
template <class T>
void drop(Ref<T>& object) {
    if (object) std::exchange(object, nullptr)->dismiss();
}

/// For each position, swaps with every later one for which `outOfOrder(earlier, later)`. It is not
/// stable, and players see the order it leaves ties in, so no library sort will do in its place.
template <class List, class Test>
void exchangeSort(List& list, Test outOfOrder) {
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (outOfOrder(list[i], list[j])) std::swap(list[i], list[j]);
        }
    }
}

/// Text colours that carry a meaning.
namespace colors {
inline constexpr Color kText = 0xFFF6E4;  ///< What a text field starts with.
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kUnmet = 0xFF0000;     ///< A requirement that fails, a row that is unusable.
inline constexpr Color kDisabled = 0x666666;  ///< A button that does nothing now.
inline constexpr Color kRequirement = 0xCCCCCC;
inline constexpr Color kActive = 0x00FFFF;  ///< A skill in use, a support weapon.
inline constexpr Color kGain = 0x00FF00;
inline constexpr Color kLoss = 0xFF00FF;
}  // namespace colors
