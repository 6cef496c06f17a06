#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// Covers the cells and those round them.
void paintFloor(Canvas& canvas, const Area& area, Floor floor, const Tones& tones);
/// Broad patches of warm and cool light, which keep a wide floor from looking flat.
void paintDapple(const Scene& scene);
void paintGrowth(const Scene& scene);
void paintRoads(const Scene& scene);
/// Darkens the ground under trees and clutter, so that each clump reads as one patch of terrain.
void paintUndergrowth(const Scene& scene);

}  // namespace bake::maps
