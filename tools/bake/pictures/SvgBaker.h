#pragma once

#include "bake/Json.h"

namespace bake {

/// The pictures of one SVG file: itself, its symbols or its poses. `settings` is its folder's
/// folder.json. Throws platform::SourceError.
Entries bakeSvg(const std::string& name, const std::string& svg, const Json& settings);

}  // namespace bake
