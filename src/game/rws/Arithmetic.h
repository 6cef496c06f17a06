#pragma once

#include <algorithm>
#include <cmath>

// The rules reckon in doubles and cut the result at each step. Where they cut is part of the game's
// balance, so do not merge or reorder steps.

/// Cut toward zero. Far-fetched values, which only an edited save can cause, stop at a limit that
/// leaves room to add two of them.
inline int truncated(double value) {
    constexpr double kLimit = 1e9;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

inline double roundedHalfUp(double value) { return std::floor(value + 0.5); }
