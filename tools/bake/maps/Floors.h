#pragma once

#include "bake/maps/Scene.h"

namespace bake {

/// Covers the cells, and a little more, with the theme's kind of floor.
void paintFloor(const Scene& scene, const Area& area, const Tones& tones);
void paintRoads(const Scene& scene);
/// Darkens the ground under trees, so that a wood reads as one patch of terrain.
void paintUndergrowth(const Scene& scene);

}  // namespace bake
