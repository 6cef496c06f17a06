#pragma once

#include "platform/Geometry.h"

/// Where the battle's camera goes and how far past a map's edges it sees. The battle moves it so,
/// and the bake paints the world around each map as far as it sees.
namespace camera {

/// A cell's side, in map pixels.
inline constexpr int kCell = 32;

/// How far a scroll may take the camera past a map's edge.
inline constexpr double kOverscroll = 5 * kCell;

/// Where centring on a cell puts the cell's corner in the view: just above and left of the middle.
inline constexpr platform::Point kCentred{platform::kView.width / 2 - kCell,
                                          platform::kView.height / 2 - kCell};

/// Centring does not clamp, so the camera sees furthest past an edge when it centres on someone
/// in the last column: the view's width less the corner and the cell. Past every other edge it
/// sees less, even while a blow shakes it.
inline constexpr double kFarthest = platform::kView.width - kCentred.x - kCell;

}  // namespace camera
