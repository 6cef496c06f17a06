#include "bake/sound/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "bake/sound/Reverb.h"

namespace bake::sound {
namespace {

constexpr double kVoiceDecibels = -17;
constexpr double kRoomSeconds = 0.8;
constexpr double kReleaseSeconds = 0.06;

/// A shape of the mouth, and what passes through it.
struct Phone {
    std::array<double, 3> formants;  ///< Hertz in a grown man; zeros borrow the next phone's.
    double voicing = 0;
    double breath = 0;
    double hiss = 0;
};

const std::map<std::string, Phone> kPhones = {
    {"a", {{760, 1220, 2600}, 1}},
    {"e", {{510, 1840, 2520}, 0.9}},
    {"i", {{300, 2250, 3000}, 0.75}},
    {"o", {{500, 860, 2500}, 0.9}},
    {"u", {{330, 800, 2300}, 0.75}},
    {"uh", {{560, 1280, 2500}, 0.9}},
    {"y", {{270, 2200, 3000}, 0.5}},
    {"w", {{300, 640, 2250}, 0.5}},
    {"l", {{350, 1150, 2800}, 0.5}},
    {"r", {{400, 1150, 1650}, 0.6}},
    {"m", {{250, 1000, 2200}, 0.45}},
    {"n", {{260, 1550, 2600}, 0.45}},
    {"h", {{}, 0, 0.35}},
    {"s", {{}, 0, 0, 0.2}},
    {"t", {{}, 0, 0.2, 0.35}},
    {".", {{}}},
};

struct Speaker {
    std::string prefix;
    double hertz = 0;
    double bright = 0;   ///< Scales the formants: 1 is a grown man, 1.4 a small child.
    double breath = 0;   ///< Air in the tone, 0 to 1.
    double rasp = 0;     ///< Growl, 0 to 1.
    double vibrato = 0;  ///< Semitones.
    double reverb = 0;
    int calls = 0;  ///< How many it has so far.
};

Speaker readSpeaker(const Line& line) {
    line.allowOptions({"hz", "bright", "breath", "rasp", "vibrato", "reverb"});
    return {line.word(0),
            line.toPositive(line.required("hz")),
            line.toPositive(line.required("bright")),
            line.option("breath", 10) / 100,
            line.option("rasp", 0) / 100,
            line.option("vibrato", 0.12),
            line.option("reverb", 10) / 100};
}

/// The mouth at each sample of a call, gliding from one phone to the next.
std::vector<Phone> articulate(const Line& line) {
    std::vector<Phone> mouth;
    for (const std::string& word : line.words) {
        const TimedWord timed = splitLength(line, word);
        mouth.insert(mouth.end(), toSamples(timed.length / 1000),
                     known(line, kPhones, timed.name, "phone"));
    }
    const auto voiced = [](const Phone& phone) { return phone.voicing > 0; };
    const auto lastVoiced = std::find_if(mouth.rbegin(), mouth.rend(), voiced);
    if (lastVoiced == mouth.rend()) line.fail("a call needs a voiced phone");
    auto formants = lastVoiced->formants;
    mouth.insert(mouth.end(), toSamples(kReleaseSeconds), kPhones.at("."));
    for (auto phone = mouth.rbegin(); phone != mouth.rend(); ++phone) {
        if (voiced(*phone)) formants = phone->formants;
        phone->formants = formants;
    }

    constexpr double kJawRate = 1 / (0.022 * kSampleRate);
    constexpr double kAirRate = 1 / (0.009 * kSampleRate);
    Phone now = {formants};
    for (Phone& phone : mouth) {
        for (size_t f = 0; f < now.formants.size(); ++f) {
            now.formants[f] = std::lerp(now.formants[f], phone.formants[f], kJawRate);
        }
        now.voicing = std::lerp(now.voicing, phone.voicing, kAirRate);
        now.breath = std::lerp(now.breath, phone.breath, kAirRate);
        now.hiss = std::lerp(now.hiss, phone.hiss, kAirRate);
        phone = now;
    }
    return mouth;
}

/// The buzz of the vocal folds. No two of its cycles are alike, or it would sound like an organ.
class Glottis {
public:
    explicit Glottis(const Speaker& speaker) : speaker_(speaker) {}

    double next(double hertz) {
        phase_ += hertz * jitter_ / kSampleRate;
        if (phase_ >= 1) startCycle();
        // Summing harmonics keeps high voices free of aliasing. Breathy voices have fewer of them.
        constexpr double kTopHertz = 6000;
        const double slope = 1 + speaker_.breath - 0.3 * speaker_.rasp;
        double buzz = 0;
        for (int k = 1; k * hertz < kTopHertz; ++k) {
            buzz += std::sin(kTau * k * phase_) * std::pow(k, -slope) * (1 - k * hertz / kTopHertz);
        }
        const double puff = noise_.next() * (1 + std::cos(kTau * phase_));
        return buzz * strength_ + puff * speaker_.breath * 0.35;
    }

private:
    void startCycle() {
        phase_ -= 1;
        weakCycle_ = !weakCycle_;
        jitter_ = 1 + noise_.next() * (0.008 + 0.05 * speaker_.rasp);
        strength_ = 1 + noise_.next() * 0.06 - (weakCycle_ ? 0.6 * speaker_.rasp : 0);
    }

    const Speaker& speaker_;
    Noise noise_;
    double phase_ = 0, jitter_ = 1, strength_ = 1;
    bool weakCycle_ = false;  ///< A growl is every second cycle falling short.
};

/// The throat and mouth: a chain of resonances.
class Tract {
public:
    double run(double sample, const Phone& phone, double bright, double hertz) {
        const std::array formants = {phone.formants[0], phone.formants[1], phone.formants[2],
                                     3500.0, 4400.0};
        for (size_t f = 0; f < formants.size(); ++f) {
            // A high voice opens the jaw so that no resonance lies below its pitch.
            const double centre = std::max(formants[f] * bright, hertz * 1.15);
            resonances_[f].tune(centre, centre / (70 + 45 * f + 0.2 * hertz));
            sample = resonances_[f].run(sample).low;
        }
        // The lips let the highs out more readily, which is what makes a vowel clear.
        return sample - 0.88 * std::exchange(previous_, sample);
    }

private:
    std::array<Filter, 5> resonances_;
    double previous_ = 0;
};

/// Gives a signal the loudness that `wanted` has at each sample, whatever the resonances made of
/// it.
void follow(Samples& signal, const Samples& wanted) {
    const size_t reach = toSamples(0.015);
    std::vector<double> energy = {0};
    for (float sample : signal) energy.push_back(energy.back() + sample * sample);
    for (size_t i = 0; i < signal.size(); ++i) {
        const size_t from = i - std::min(i, reach), to = std::min(i + reach, signal.size());
        signal[i] *= wanted[i] / std::sqrt((energy[to] - energy[from]) / (to - from) + 1e-9);
    }
}

Samples speak(const Speaker& speaker, const Line& call) {
    call.allowOptions({"tune"});
    const std::vector<double> tune = call.numbers("tune");
    const std::vector<Phone> mouth = articulate(call);
    Glottis glottis(speaker);
    Tract tract;
    Noise air(7);
    Filter softAir(1800, 0.5), teeth(5000 * speaker.bright, 2);
    Samples voice, strength, hiss;
    for (size_t i = 0; i < mouth.size(); ++i) {
        const Phone& phone = mouth[i];
        const double progress = 1.0 * i / mouth.size();
        const double waver = speaker.vibrato * std::sin(kTau * 6 * i / kSampleRate);
        const double hertz =
            std::max(speaker.hertz * std::exp2((along(tune, progress) + waver) / 12), 30.0);
        const double source =
            glottis.next(hertz) * phone.voicing + softAir.run(air.next()).low * phone.breath * 2;
        voice.push_back(tract.run(source, phone, speaker.bright, hertz));
        // The breath runs out towards the end of a call.
        strength.push_back((phone.voicing + phone.breath * 0.7) *
                           (1 - 0.7 * std::pow(progress, 3)));
        hiss.push_back(teeth.run(air.next()).band * phone.hiss);
    }
    follow(voice, strength);
    addInto(voice, hiss, 2);
    addInto(voice, reverberate(voice, kRoomSeconds).front(), speaker.reverb);
    return voice;
}

}  // namespace

std::vector<NamedSound> renderVoices(const std::vector<Line>& lines) {
    std::vector<NamedSound> voices;
    std::optional<Speaker> speaker;
    for (const Line& line : lines) {
        if (line.keyword == "speaker") {
            speaker = readSpeaker(line);
            continue;
        }
        if (line.keyword != "call" || !speaker)
            line.fail("expected 'speaker', or 'call' after one");
        Audio audio = {speak(*speaker, line)};
        trimTail(audio);
        master(audio, kVoiceDecibels);
        voices.push_back(
            {"voice." + speaker->prefix + std::to_string(speaker->calls++), std::move(audio)});
    }
    return voices;
}

}  // namespace bake::sound
