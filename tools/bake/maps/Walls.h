#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// The barrier cells in the theme's style. A wall's face is drawn inside its own cells, so it
/// never hides a corridor.
void paintWalls(const Scene& scene);

/// Over the tops of built walls, the texture of their faces, course on course, as the stone of
/// the building goes on where no one walks. Nothing for walls that are not built.
void paintMasonryOnTop(const Scene& scene);

}  // namespace bake::maps
