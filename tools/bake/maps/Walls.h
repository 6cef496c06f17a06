#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// The barrier cells in the theme's style. A wall's face is drawn inside its own cells, so it
/// never hides a corridor.
void paintWalls(const Scene& scene);

}  // namespace bake::maps
