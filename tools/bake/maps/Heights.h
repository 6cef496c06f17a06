#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// High ground with its cliffs, and the slopes and ladders that climb it.
void paintHeights(const Scene& scene);

}  // namespace bake::maps
