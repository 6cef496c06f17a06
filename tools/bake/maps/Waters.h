#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// Lakes and rivers, or molten rock, with their shores.
void paintWater(const Scene& scene);
void paintIce(const Scene& scene);
void paintBridges(const Scene& scene);

}  // namespace bake::maps
