#pragma once

#include <cairo.h>

#include <filesystem>

#include "game/maps/Camera.h"
#include "game/maps/MapFile.h"

namespace bake {

/// How far past the edge the world keeps the map's own look, before it begins to sink into the
/// distance: two cells.
constexpr double kClearWidth = 2 * camera::kCell;

/// How far past its edges the world around `map` needs the map's own density. Under a roof and
/// under the earth, until it has sunk into the dark, so that walls and the ways between them
/// keep their shape as they go; the deep keeps its stars sharp as far as it is painted.
/// Outdoors and in caves, until it has softened as much as the distance softens it. Throws
/// platform::SourceError.
double sharpnessOf(const MapFile& map);

/// `map`, the `page` of its stage, as it would go on past its edges: its grid grown by `cells` on
/// each side, where the edge's terrain runs on and wanders, and gives way to the country that
/// lies around its theme. The marks keep their places; a door becomes the drawing it has there.
MapFile grownMap(const MapFile& map, int cells, int page);

/// The grid that paintWorld paints: `map` grown as far as the world around it needs.
MapFile worldOf(const MapFile& map, int page);

/// Paints `map` and the world around it as far as the camera sees onto `cr`, whose user space
/// is the map's own pixels, in one painting of one grown grid. For kClearWidth past the edge the
/// world looks as the map does; from a ragged line beyond it, it sinks by degrees into the mist
/// or the dark, and outdoors it softens too. Throws platform::SourceError.
void paintWorld(cairo_t* cr, const MapFile& map, int page,
                const std::filesystem::path& propsFolder);

}  // namespace bake
