#pragma once

#include <array>
#include <optional>
#include <string_view>

/// A side of the battle, and the occupant of a cell.
enum SideCode { SideNone, SidePlayer, SideEnemy, SideAlly, SideThird };

inline constexpr std::array kSides{SidePlayer, SideEnemy, SideAlly, SideThird};

constexpr bool inPlayerCamp(SideCode side) { return side == SidePlayer || side == SideAlly; }
constexpr bool isFoe(SideCode side) { return side == SideEnemy || side == SideThird; }

/// How scripts and saves write a side: the name of its list in `Main`.
constexpr std::string_view sideName(SideCode side) {
    return std::array<std::string_view, 5>{"", "p_arr", "mc_arr", "pp_arr", "mmc_arr"}[side];
}

constexpr std::optional<SideCode> sideNamed(std::string_view name) {
    for (const SideCode side : kSides) {
        if (sideName(side) == name) return side;
    }
    return std::nullopt;
}
