#pragma once

#include <set>

#include "bake/Sources.h"

namespace bake {

struct ClipFile {
    fs::path path;
    std::string text;
};

struct BakedClips {
    Entries shipped;
    Entries debug;  ///< The clips that have debug children, with them; to mount over `shipped`.
};

/// Expands templates, repeats and flip-books into plain timelines. Throws AssetError.
BakedClips bakeClips(const std::vector<ClipFile>& files, const std::set<std::string>& pictures);

}  // namespace bake
