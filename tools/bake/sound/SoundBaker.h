#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakedSound {
    std::string name;  ///< "music.Begin", "sound.Hit", "voice.yunche_0".
    std::string ogg;
};

/// Bakes every sound that one source file describes. Throws platform::SourceError.
/// May run on several threads at once; the same source always gives the same bytes.
std::vector<BakedSound> bakeSounds(const std::filesystem::path& file,
                                   const std::filesystem::path& soundFont);

}  // namespace bake
