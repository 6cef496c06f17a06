#pragma once

#include <vector>

#include "bake/maps/Scene.h"

namespace bake::maps {

/// Cuts the building cells into rectangles, largest first: a hall and its wings.
std::vector<Box> buildingPlots(Area buildings);
/// Buildings take the theme's looks in turn by their `number`, so that neighbours differ.
void paintBuilding(const Scene& scene, const Box& plot, size_t number);

}  // namespace bake::maps
