#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// One cell of fence, reaching out to join its neighbours in `fences`.
void paintFence(const Scene& scene, const Area& fences, Cell cell);

}  // namespace bake::maps
