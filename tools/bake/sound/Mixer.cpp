/*
 * Plays every part on its own, scales it to its written level and adds it to one stereo mix, while
 * a mono send collects each part's share for a single reverb. The reverb joins the mix before the
 * end is folded or trimmed, so its tail is treated like the notes. Mastering measures the result
 * at its final length.
 */
#include "bake/sound/Mixer.h"

#include "bake/sound/Reverb.h"

namespace bake::sound {
namespace {

constexpr double kMusicDecibels = -18;

// `length` is a divisor, so it must not be zero. With a length of 100, samples 130 and 230 both
// land on sample 30, so even a tail longer than the loop is kept.
void foldTail(Samples& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

}  // namespace

Audio mixScore(const Score& score, const std::filesystem::path& soundFont) {
    Audio mix(2);
    Samples send;
    for (const Part& part : score.parts) {
        const Audio played = playNotes(soundFont, part.instrument, part.notes, part.pan);
        // The bank's instruments differ widely in level, so each is measured, not trusted.
        const double loudness = loudnessOf(played);
        if (loudness < 1e-6) part.line->fail("the part makes no sound");
        const double gain = fromDecibels(part.level) / loudness;
        for (size_t c = 0; c < mix.size(); ++c) addInto(mix[c], played[c], gain);
        addInto(send, toMono(played), gain * part.reverb);
    }
    const Audio hall = reverberate(send, score.hallSeconds);
    for (size_t c = 0; c < mix.size(); ++c) addInto(mix[c], hall[c], 1);

    if (score.looped) {
        for (Samples& channel : mix) foldTail(channel, toSamples(score.seconds));
    } else {
        trimTail(mix);
    }
    master(mix, kMusicDecibels);
    return mix;
}

}  // namespace bake::sound
