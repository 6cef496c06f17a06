#pragma once

#include "bake/maps/Scene.h"

namespace bake::maps {

/// Packs the cells with upright blocks of rock, each showing a top and two faces.
void paintRockFace(Canvas& canvas, const Area& area, const Tones& tones);
/// Packs the cells with sharp peaks: plainly no place to stand. `depths` shows between them.
void paintSpires(Canvas& canvas, const Area& area, const Tones& tones, Rgb depths);
/// The shadow that something raised throws to the south-east.
void paintCastShadow(Canvas& canvas, const Region& foot, double length);

}  // namespace bake::maps
