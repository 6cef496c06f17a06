#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// Flowers, pebbles and other flat trifles on open ground.
void paintLitter(const Scene& scene);
/// All that stands up: trees, clutter, fences, buildings and lamps.
void paintScenery(const Scene& scene);
/// Boxes, doors, exits and ornaments. They go over the scenery: no tree or roof may hide a box.
void paintMarks(const Scene& scene);
void paintLamplight(const Scene& scene);

}  // namespace bake::maps
