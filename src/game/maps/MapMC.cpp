/*
 * Picks a page's picture by its map name and tints it: reddish at dusk, dark and bluish at night.
 */
#include "game/maps/MapMC.h"

#include "game/plots/Plot.h"

MapMC::MapMC(const Plot& plot) : Picture(cat("maps.", plot.mapName())) { tint = lightOf(plot); }

Tint MapMC::lightOf(const Plot& plot) {
    if (plot.tianQi == TimeOfDay::Dusk) return Tint::multiply(1, 0.75f, 0.75f);
    if (plot.tianQi == TimeOfDay::Night) return Tint::multiply(0.1f, 0.3f, 0.4f);
    return {};
}
