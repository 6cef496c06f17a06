#include "bake/sound/SoundBaker.h"

#include <algorithm>
#include <cmath>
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

/// Lossy coding can overshoot a sharp transient by 2 dB, so a short sound is decoded as the player
/// will hear it, and encoded again a little softer if it would come too near clipping.
std::string encodeClear(sound::Audio audio) {
    constexpr double kHighestDecibels = -1.3;
    for (int round = 0;; ++round) {
        std::string ogg = sound::encodeOgg(audio, kShortSoundQuality);
        double peak = 0;
        for (const sound::Samples& channel : sound::decodeOgg(ogg))
            peak = std::max<double>(peak, sound::peakOf(channel));
        const double over = 20 * std::log10(peak) - kHighestDecibels;
        if (over <= 0 || round == 3) return ogg;
        sound::scale(audio, sound::fromDecibels(-over - 0.1));
    }
}

std::vector<BakedSound> encodeAll(const std::vector<sound::NamedSound>& sounds) {
    std::vector<BakedSound> baked;
    for (const sound::NamedSound& each : sounds)
        baked.push_back({each.name, encodeClear(each.audio)});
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
