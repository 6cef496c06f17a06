#include "bake/sound/SoundBaker.h"

#include <fstream>

#include "bake/sound/Effects.h"
#include "bake/sound/Mixer.h"
#include "bake/sound/Ogg.h"
#include "bake/sound/Voices.h"
#include "platform/SourceError.h"

namespace bake {
namespace {

// Vorbis qualities. Music is nearly all of the bytes, so it is the one to be thrifty with: about
// 50 kb/s, at which the bands below 8 kHz keep their loudness to half a decibel.
constexpr float kMusicQuality = -0.01f;
constexpr float kShortSoundQuality = 0.3f;

std::vector<BakedSound> encodeAll(const std::vector<sound::NamedSound>& sounds) {
    std::vector<BakedSound> baked;
    for (const sound::NamedSound& each : sounds) {
        baked.push_back({each.name, sound::encodeOgg(each.audio, kShortSoundQuality)});
    }
    return baked;
}

}  // namespace

std::vector<BakedSound> bakeSounds(const std::filesystem::path& file,
                                   const std::filesystem::path& soundFont) {
    std::ifstream text(file);
    if (!text) throw platform::SourceError(1, "cannot be read");
    const std::vector<sound::Line> lines = sound::readLines(text);

    if (file.extension() == ".effects") return encodeAll(sound::renderEffects(lines, soundFont));
    if (file.extension() == ".voices") return encodeAll(sound::renderVoices(lines));
    if (file.extension() == ".score") {
        const sound::Audio mix = sound::mixScore(sound::parseScore(lines), soundFont);
        return {{"music." + file.stem().string(), sound::encodeOgg(mix, kMusicQuality)}};
    }
    throw platform::SourceError(1, "a sound source ends in .score, .effects or .voices");
}

}  // namespace bake
