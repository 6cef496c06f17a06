/*
 * Shows a stage's map picture, tinted reddish at dusk and dark blue at night.
 */
#include "game/MapMC.h"

#include "game/plots/Plot.h"

MapMC::MapMC(const Plot& plot) : Picture(cat("maps.", plot.mapName())) {
    if (plot.tianQi == TimeOfDay::Dusk) tint = Tint::multiply(1, 0.75f, 0.75f);
    if (plot.tianQi == TimeOfDay::Night) tint = Tint::multiply(0.1f, 0.3f, 0.4f);
}
