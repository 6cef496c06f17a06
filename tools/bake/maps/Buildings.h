#pragma once

#include <vector>

#include "bake/maps/Scene.h"

namespace bake {

/// Cuts the building cells into rectangles, largest first: a hall and its wings.
std::vector<Box> buildingPlots(Area buildings);
void paintBuilding(const Scene& scene, const Box& plot);

}  // namespace bake
