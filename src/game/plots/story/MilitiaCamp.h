#pragma once

// The militia mans the same posts in stages 8 and 11.

#include "game/plots/StageKit.h"

namespace militia {

inline constexpr Cell kYuezhengsPost{27, 18};
inline constexpr Cell kFeisunsPost{27, 21};

/// The line that faces the northern entrance.
inline std::vector<Squad> sentries(int soldierLevel, int gunnerLevel) {
    // clang-format off
    return {
        {cast::Soldier, lv(soldierLevel), {{12, 16}, {14, 19}, {12, 23}, {16, 15}}},
        {cast::Gunner,  lv(gunnerLevel),  {{17, 19}}},
        {cast::Soldier, lv(soldierLevel), {{16, 23}, {10, 26}, {10, 13}, {9, 7}, {9, 1}, {9, 31},
                                           {10, 37}}},
    };
    // clang-format on
}

/// The guns on the high ground, from west to east.
inline Squad battery(int level) {
    // clang-format off
    return {cast::Gunner, lv(level), {{13, 2}, {12, 6}, {15, 10}, {21, 11}, {24, 16}, {23, 20},
                                      {24, 23}, {21, 26}, {15, 28}, {12, 32}, {13, 36}}};
    // clang-format on
}

}  // namespace militia
