#pragma once

#include <cairo.h>

#include <filesystem>

#include "game/maps/MapFile.h"

namespace bake {

/// How far past each edge the camera may scroll, and so how far the world goes on around a map.
constexpr double kMarginWidth = 160;

/// How far past its edges the world around `map` is painted: kMarginWidth, or twice that under a
/// roof, under the earth or in the deep, whose dark costs little. The camera that centres on
/// someone by an edge looks further than it may scroll. Throws platform::SourceError.
double marginOf(const MapFile& map);

/// `map`, the `page` of its stage, as it would go on past its edges: its grid grown by `cells` on
/// each side, where the edge's terrain runs on and wanders, and gives way to the country that
/// lies around its theme. The marks keep their places; a door becomes the drawing it has there.
MapFile grownMap(const MapFile& map, int cells, int page);

/// Paints `map` and the world around it onto `cr`, whose user space is the map's own pixels.
/// Both come from one grown grid, so that the map's picture and the one around it meet without a
/// seam. Past the edge the world sinks into the mist or the dark within kMarginWidth, and thins
/// out into the mist marginOf(map) from the map, along a ragged line. Throws
/// platform::SourceError.
void paintWorld(cairo_t* cr, const MapFile& map, int page,
                const std::filesystem::path& propsFolder);

}  // namespace bake
