#pragma once

#include "game/Side.h"
#include "game/rws/Cast.h"

/// A character who joins the party when a story stage is over.
struct Join {
    int stage;
    cast::Character character;
    SideCode side;  ///< Where to look before trying the fallen.
};

// clang-format off
inline constexpr Join kJoins[] = {
    { 1, cast::Ayue,    SidePlayer},
    { 2, cast::Xiaoman, SidePlayer},
    { 2, cast::Dundun,  SidePlayer},
    { 2, cast::Diya,    SidePlayer},
    { 3, cast::Danruo,  SideAlly},
    { 3, cast::Bailu,   SideAlly},
    { 5, cast::Motai,   SideEnemy},
    { 6, cast::Qiangge, SideEnemy},
    { 7, cast::Zhuguo,  SideEnemy},
    { 8, cast::Tielan,  SidePlayer},
    { 9, cast::Jingzhe, SidePlayer},
    {10, cast::Xingyao, SidePlayer},
};
// clang-format on
