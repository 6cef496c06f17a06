/*
 * Loads a page's margin picture, lit just as `MapMC` lights the page.
 */
#include "game/maps/MapMargin.h"

#include "game/maps/MapMC.h"
#include "game/plots/Plot.h"

MapMargin::MapMargin(const Plot& plot) : Picture(cat("margins.", plot.mapName())) {
    tint = MapMC::lightOf(plot);
}
