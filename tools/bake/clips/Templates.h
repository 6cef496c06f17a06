#pragma once

#include "bake/Json.h"

namespace bake {

/// Something wrong in a clip. `token` is what to look for in the source, to name its line; without
/// one it is the clip's first.
struct ClipError {
    std::string what;
    std::string token;
};

/// Replaces each `$name` that `values` has. A string that is nothing else becomes the value itself.
Json substitute(const Json& source, const Json& values);

/// The template's keys, filled in from `user`'s "with", under `user`'s own.
Json applyTemplate(Json user, const Json& pattern);

}  // namespace bake
