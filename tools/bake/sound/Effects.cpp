#include "bake/sound/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "bake/sound/Bank.h"
#include "bake/sound/Pitch.h"
#include "bake/sound/Reverb.h"

namespace bake::sound {
namespace {

/// The loudest 100 ms of an effect at level 0.
constexpr double kEffectDecibels = -14;
constexpr double kRoomSeconds = 0.9;
constexpr double kLowestHertz = 20, kHighestHertz = 19000;
constexpr double kLongestMilliseconds = 5000;

/// A sound played again and again in quick succession, as a gun's rounds or a flurry of fists,
/// comes in takes that the game plays in turn: each a little higher or lower, softer or louder,
/// and with noise of its own, so that no two neighbours are copies.
struct Take {
    double semitones = 0;
    double decibels = 0;
    uint32_t seed = 0;
};
constexpr std::array<Take, 3> kTakes{{{0, 0, 0}, {1.5, -1.5, 101}, {-1.2, -0.7, 202}}};

double secondsOf(const Line& line, const std::string& name, double fallbackMilliseconds) {
    return line.option(name, fallbackMilliseconds, 0, kLongestMilliseconds) / 1000;
}

size_t lengthOf(const Line& line) {
    return toSamples(line.required("for", 1, kLongestMilliseconds) / 1000);
}

/// The layer's `hz` at each sample, gliding evenly in pitch, in the take's key.
std::vector<double> sweepOf(const Line& line, const Take& take) {
    std::vector<double> octaves = line.numbers("hz", kLowestHertz, kHighestHertz);
    for (double& point : octaves) point = std::log2(point) + take.semitones / 12;
    std::vector<double> hertz(lengthOf(line));
    for (size_t i = 0; i < hertz.size(); ++i) {
        hertz[i] = std::clamp(std::exp2(along(octaves, 1.0 * i / hertz.size())), kLowestHertz,
                              kHighestHertz);
    }
    return hertz;
}

/// A sine with its `partials`, of which the higher are fainter and die sooner, as in struck metal.
/// A partial that would rise past what can be heard is left out there.
Samples tone(const Line& line, const Take& take) {
    line.allowOptions({"at", "for", "gain", "attack", "fall", "throb", "hz", "partials"});
    const std::vector<double> hertz = sweepOf(line, take);
    const auto ratios =
        line.options.contains("partials") ? line.numbers("partials", 0.1, 40) : std::vector{1.0};
    Samples samples(hertz.size());
    for (size_t p = 0; p < ratios.size(); ++p) {
        double phase = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double pitch = hertz[i] * ratios[p];
            if (pitch > kHighestHertz) continue;
            samples[i] += std::sin(phase) * std::exp(-0.8 * p * i / samples.size()) / (1 + 0.5 * p);
            phase = std::fmod(phase + kTau * pitch / kSampleRate, kTau);
        }
    }
    return samples;
}

/// A band of noise around `hz`, narrower as `q` grows.
Samples noise(const Line& line, const Take& take) {
    line.allowOptions({"at", "for", "gain", "attack", "fall", "throb", "hz", "q"});
    const double q = line.option("q", 1, 0.1, 50);
    Noise source(1 + take.seed);
    Filter band, hiss;
    Samples samples;
    for (double hertz : sweepOf(line, take)) {
        band.tune(hertz, q);
        hiss.tune(hertz * 4, 0.7);
        samples.push_back(hiss.run(band.run(source.next()).band).low);
    }
    return samples;
}

/// Sparks, crackles and grit: clicks at random moments, `rate` a second, each ringing briefly in a
/// band around `hz`. A higher `q` rings longer and purer.
Samples crackle(const Line& line, const Take& take) {
    line.allowOptions({"at", "for", "gain", "attack", "fall", "throb", "hz", "q", "rate"});
    const double q = line.option("q", 2, 0.1, 50);
    const double chance = line.required("rate", 1, 10000) / kSampleRate;
    Noise source(7 + take.seed);
    Filter band;
    Samples samples;
    for (double hertz : sweepOf(line, take)) {
        band.tune(hertz, q);
        double click = 0;
        if ((source.next() + 1) / 2 < chance) click = source.next() < 0 ? -1 : 1;
        samples.push_back(band.run(click * (0.4 + 0.6 * std::abs(source.next()))).band);
    }
    return samples;
}

/// A wave with every harmonic, as rough as a saw, gliding like a tone.
Samples buzz(const Line& line, const Take& take) {
    line.allowOptions({"at", "for", "gain", "attack", "fall", "throb", "hz"});
    constexpr double kHighest = 9000;
    const std::vector<double> hertz = sweepOf(line, take);
    Samples samples(hertz.size());
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double sum = 0;
        for (int n = 1; n * hertz[i] < kHighest; ++n) sum += std::sin(n * phase) / n;
        samples[i] = static_cast<float>(sum);
        phase = std::fmod(phase + kTau * hertz[i] / kSampleRate, kTau);
    }
    return samples;
}

/// Notes of a bank instrument, one `every` so many milliseconds, all held to the layer's end.
Samples notes(const Line& line, const Take& take, const std::filesystem::path& soundFont) {
    line.allowOptions({"at", "for", "gain", "attack", "fall", "throb", "every", "velocity"});
    const Instrument instrument = instrumentNamed(line, line.word(0));
    const int velocity = static_cast<int>(line.option("velocity", 90, 1, 127));
    const int shift = static_cast<int>(std::lround(take.semitones));
    std::vector<Note> played;
    for (size_t i = 1; i < line.words.size(); ++i) {
        const int key = std::clamp(parseKey(line, line.words[i]) + shift, 0, 127);
        played.push_back(
            {(i - 1) * secondsOf(line, "every", 0), secondsOf(line, "for", 0), key, velocity});
    }
    Samples samples = toMono(playNotes(soundFont, instrument, played));
    samples.resize(lengthOf(line));
    return samples;
}

/// Rises over `attack`, then falls to nothing along a curve that is steeper as `fall` grows.
/// `throb` beats its loudness so many times a second, as a pulse, a hum, bubbles or a whirr do.
void shape(Samples& samples, const Line& line, double usualFall) {
    const size_t attack = std::min(toSamples(secondsOf(line, "attack", 2)), samples.size());
    const double fall = line.option("fall", usualFall, 0, 20);
    const double throb = line.option("throb", 0, 0, 200);
    for (size_t i = 0; i < attack; ++i) samples[i] *= std::pow(1.0 * i / attack, 2);
    for (size_t i = attack; i < samples.size(); ++i) {
        samples[i] *= std::pow(1.0 * (samples.size() - 1 - i) / (samples.size() - attack), fall);
    }
    if (throb == 0) return;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= 0.5 + 0.5 * std::cos(kTau * throb * i / kSampleRate);
}

Samples layer(const Line& line, const Take& take, const std::filesystem::path& soundFont) {
    const bool fromBank = line.keyword == "notes";
    Samples samples;
    if (fromBank)
        samples = notes(line, take, soundFont);
    else if (line.keyword == "tone")
        samples = tone(line, take);
    else if (line.keyword == "noise")
        samples = noise(line, take);
    else if (line.keyword == "crackle")
        samples = crackle(line, take);
    else if (line.keyword == "buzz")
        samples = buzz(line, take);
    else
        line.fail("a layer is 'tone', 'noise', 'crackle', 'buzz' or 'notes'");
    shape(samples, line, fromBank ? 1 : 3);  // Bank notes already die away by themselves.
    if (peakOf(samples) < 1e-6) line.fail("the layer makes no sound");
    return samples;
}

Audio render(const Line& header, std::span<const Line> layers, const Take& take,
             const std::filesystem::path& soundFont) {
    Samples dry;
    for (const Line& line : layers) {
        const Samples samples = layer(line, take, soundFont);
        const double gain = fromDecibels(line.option("gain", 0, -60, 20)) / peakOf(samples);
        addInto(dry, samples, gain, toSamples(secondsOf(line, "at", 0)));
    }
    addInto(dry, reverberate(dry, kRoomSeconds).front(), header.option("reverb", 0, 0, 100) / 100);
    Audio audio = {std::move(dry)};
    trimTail(audio);
    masterShort(audio, kEffectDecibels + header.option("level", 0, -20, 10) + take.decibels);
    return audio;
}

}  // namespace

std::vector<NamedSound> renderEffects(const std::vector<Line>& lines,
                                      const std::filesystem::path& soundFont) {
    std::vector<NamedSound> effects;
    for (auto line = lines.begin(); line != lines.end();) {
        const Line& header = *line++;
        if (header.keyword != "effect") header.fail("a recipe starts with 'effect'");
        header.allowOptions({"level", "reverb", "takes"});
        const auto layers = line;
        while (line != lines.end() && line->keyword != "effect") ++line;
        if (layers == line) header.fail("the effect has no layers");
        const auto takes = static_cast<size_t>(header.option("takes", 1, 1, kTakes.size()));
        const std::string name = "sound." + header.word(0);
        for (size_t t = 0; t < takes; ++t) {
            effects.push_back({t == 0 ? name : name + "." + std::to_string(t + 1),
                               render(header, {layers, line}, kTakes[t], soundFont)});
        }
    }
    return effects;
}

}  // namespace bake::sound
