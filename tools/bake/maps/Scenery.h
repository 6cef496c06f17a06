#pragma once

#include "bake/maps/Scene.h"

namespace bake {

/// Flowers, pebbles and other flat trifles on open ground.
void paintLitter(const Scene& scene);
/// All that stands up: trees, clutter, fences, buildings, lamps and the map's marks.
void paintScenery(const Scene& scene);
/// The glow of lamps and of the ways out.
void paintLight(const Scene& scene);

/// The prop that draws a mark. An ornament is named after its prop.
std::string propOf(const MapFile::Mark& mark);

}  // namespace bake
