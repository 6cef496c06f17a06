#pragma once

#include <cairo.h>

#include <filesystem>

#include "game/maps/MapFile.h"

namespace bake {

/// Paints `map`, the `page` of its stage, onto `cr`, whose user space is map pixels, 32 a cell.
/// Throws platform::SourceError.
void paintMap(cairo_t* cr, const MapFile& map, int page, const std::filesystem::path& propsFolder);

}  // namespace bake
