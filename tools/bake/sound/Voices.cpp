#include "bake/sound/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "bake/sound/Reverb.h"

namespace bake::sound {
namespace {

constexpr double kVoiceDecibels = -17;
constexpr double kRoomSeconds = 0.8;
constexpr double kReleaseSeconds = 0.06;
constexpr double kDispersion = 0.02;  ///< Radians of delay at the harmonic k, times k squared.
constexpr int kLongestPhone = 2000;   ///< Milliseconds.
constexpr int kLowestHertz = 30;      ///< Of the folds, even deep in a creak.
constexpr int kTopHertz = 11000;      ///< The highest harmonic of the voice.

/// Noise from a narrow place in the mouth: the teeth for 's', the tongue for 'sh', the lips for
/// 'f'.
struct Frication {
    double hertz = 3000;  ///< In a grown man; a shorter mouth raises it.
    double q = 1;
    double level = 0;
};

/// A shape of the mouth, and what passes through it.
struct Phone {
    std::array<double, 3> formants;  ///< Hertz in a grown man; zeros borrow the next phone's.
    double voicing = 0;
    double breath = 0;  ///< Air through the open throat, coloured by the mouth, as in 'h'.
    Frication hiss;
    double nasal = 0;    ///< The soft palate lowered, so that the nose resonates along.
    bool burst = false;  ///< Held shut, then let go: the first part of the phone is silent.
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
    {"r", {{400, 1150, 1650}, 0.6, 0, {2600, 1.5, 0.04}}},
    {"m", {{250, 1000, 2200}, 0.45, 0, {}, 1}},
    {"n", {{260, 1550, 2600}, 0.45, 0, {}, 1}},
    {"h", {{}, 0, 0.5, {4200, 0.6, 0.1}}},
    {"s", {{}, 0, 0.04, {6800, 2.4, 0.55}}},
    {"x", {{}, 0, 0.05, {4700, 2, 0.5}}},
    {"sh", {{}, 0, 0.06, {2900, 1.8, 0.5}}},
    {"f", {{}, 0, 0.05, {7500, 0.4, 0.3}}},
    {"t", {{}, 0, 0.2, {4600, 1, 0.5}, 0, true}},
    {"k", {{}, 0, 0.25, {2300, 1.4, 0.45}, 0, true}},
    {"p", {{}, 0, 0.2, {1200, 0.6, 0.3}, 0, true}},
    {"ch", {{}, 0, 0.1, {3400, 1.6, 0.55}, 0, true}},
    {".", {{}}},
};

struct Speaker {
    std::string prefix;
    double hertz = 0;
    double bright = 0;   ///< Scales the resonances: 1 is a grown man's mouth, 1.4 a small child's.
    double breath = 0;   ///< Air in the tone, 0 to 1.
    double rasp = 0;     ///< Growl, 0 to 1.
    double vibrato = 0;  ///< Semitones.
    double vibratoHertz = 6;  ///< How many times a second the pitch wavers.
    double reverb = 0;
    double nasal = 0;  ///< A voice that stays in the nose, 0 to 1.
    double ring = 0;   ///< The upper resonances of a pressed, carrying voice, 0 to 1.
    double creak = 0;  ///< How far the voice sinks into a crackle as its breath runs out, 0 to 1.
    double tempo = 1;  ///< Above 1 speaks faster.
    double smile = 0;  ///< Lips spread in a grin at 1, rounded in a pout at -1.
    int calls = 0;     ///< How many it has so far.
};

Speaker readSpeaker(const Line& line) {
    line.allowOptions({"hz", "bright", "breath", "rasp", "vibrato", "vibratohz", "reverb", "nasal",
                       "ring", "creak", "tempo", "smile"});
    const auto share = [&](const std::string& name, double fallback) {
        return line.option(name, fallback, 0, 100) / 100;
    };
    return {line.word(0),
            line.required("hz", 50, 1000),
            line.required("bright", 0.5, 2),
            share("breath", 10),
            share("rasp", 0),
            line.option("vibrato", 0.12, 0, 2),
            line.option("vibratohz", 6, 4, 8),
            share("reverb", 10),
            share("nasal", 0),
            share("ring", 40),
            share("creak", 0),
            line.option("tempo", 1, 0.5, 2),
            line.option("smile", 0, -100, 100) / 100};
}

/// The mouth at each sample of a call, gliding from one phone to the next.
std::vector<Phone> articulate(const Line& line, double tempo) {
    std::vector<Phone> mouth;
    for (const std::string& word : line.words) {
        const TimedWord timed = splitLength(line, word);
        const Phone& phone = known(line, kPhones, timed.name, "phone");
        if (timed.length > kLongestPhone) {
            line.fail("'" + word + "' is longer than " + std::to_string(kLongestPhone) + " ms");
        }
        const size_t length = toSamples(timed.length / 1000 / tempo);
        const size_t shut = phone.burst ? length * 2 / 5 : 0;
        mouth.insert(mouth.end(), shut, kPhones.at("."));
        mouth.insert(mouth.end(), length - shut, phone);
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
    // Teeth and lips part faster than the jaw moves, which is what makes a 't' crack.
    constexpr double kTongueRate = 1 / (0.003 * kSampleRate);
    Phone now = {formants};
    for (Phone& phone : mouth) {
        for (size_t f = 0; f < now.formants.size(); ++f) {
            now.formants[f] = std::lerp(now.formants[f], phone.formants[f], kJawRate);
        }
        now.voicing = std::lerp(now.voicing, phone.voicing, kAirRate);
        now.breath = std::lerp(now.breath, phone.breath, kAirRate);
        now.nasal = std::lerp(now.nasal, phone.nasal, kAirRate);
        now.hiss.level = std::lerp(now.hiss.level, phone.hiss.level, kTongueRate);
        if (phone.hiss.level > 0) {
            now.hiss.hertz = std::lerp(now.hiss.hertz, phone.hiss.hertz, kTongueRate);
            now.hiss.q = std::lerp(now.hiss.q, phone.hiss.q, kTongueRate);
        }
        phone = now;
    }
    return mouth;
}

/// The noise of air rushing through the throat. Its highs fall off as a buzz's do, so that the
/// lips, which favour the highs, do not make a hiss of every breath.
class Rush {
public:
    explicit Rush(uint32_t seed) : noise_(seed) {}

    double next() {
        low_ += kSmoothing * (noise_.next() - low_);
        return low_ * kLoudness;
    }

private:
    static constexpr double kSmoothing = 0.12;  ///< The lips' lift, undone above 850 Hz.
    static constexpr double kLoudness = 4;      ///< Gives back the power that the smoothing takes.
    Noise noise_;
    double low_ = 0;
};

/// The buzz of the vocal folds. No two of its cycles are alike, or it would sound like an organ.
class Glottis {
public:
    explicit Glottis(const Speaker& speaker) : speaker_(speaker) {
        for (size_t k = 0; k < delays_.size(); ++k) {
            delays_[k] = {std::cos(kDispersion * k * k), std::sin(kDispersion * k * k)};
        }
    }

    /// `creak` sharpens each pulse, as folds that snap shut one by one do.
    double next(double hertz, double creak) {
        phase_ += hertz * jitter_ / kSampleRate;
        if (phase_ >= 1) startCycle(creak);
        // Summing harmonics keeps high voices free of aliasing. Breathy and growling voices have
        // fewer of them.
        const double slope = 1 + 0.9 * speaker_.breath + 0.3 * speaker_.rasp - 0.2 * creak;
        const double step = kTau * phase_;
        const double twice = 2 * std::cos(step);
        double sineBefore = 0, sine = std::sin(step), cosineBefore = 1, cosine = std::cos(step);
        double buzz = 0;
        for (int k = 1; k * hertz < kTopHertz; ++k) {
            const double fade = std::min(1.0, (kTopHertz - k * hertz) / (0.25 * kTopHertz));
            // The throat delays the higher harmonics a little more, which blunts the click of
            // each cycle without changing what is heard in it.
            const auto [along, across] = delays_[k];
            buzz += (sine * along + cosine * across) * std::pow(k, -slope) * fade;
            sineBefore = std::exchange(sine, twice * sine - sineBefore);
            cosineBefore = std::exchange(cosine, twice * cosine - cosineBefore);
        }
        const double puff = rush_.next() * (1 + std::cos(step));
        return buzz * strength_ + puff * speaker_.breath * 0.5;
    }

private:
    void startCycle(double creak) {
        phase_ -= 1;
        weakCycle_ = !weakCycle_;
        jitter_ = 1 + noise_.next() * (0.008 + 0.05 * speaker_.rasp + 0.25 * creak);
        strength_ =
            1 + noise_.next() * (0.08 + 0.3 * creak) - (weakCycle_ ? 0.6 * speaker_.rasp : 0);
    }

    const Speaker& speaker_;
    /// Enough harmonics for the lowest creak.
    std::array<std::pair<double, double>, kTopHertz / kLowestHertz + 1> delays_;
    Noise noise_;
    Rush rush_{3};
    double phase_ = 0, jitter_ = 1, strength_ = 1;
    bool weakCycle_ = false;  ///< A growl is every second cycle falling short.
};

/// The throat, mouth and nose.
class Tract {
public:
    explicit Tract(const Speaker& speaker) : speaker_(speaker) {
        // Above the third resonance the shape of the mouth matters little and its length much.
        constexpr std::array kUpper = {3400.0, 4400.0, 5800.0, 7300.0};
        constexpr std::array kUpperLevels = {0.5, 0.36, 0.24, 0.16};
        for (size_t f = 0; f < kUpper.size(); ++f) {
            const double centre = kUpper[f] * speaker.bright;
            upper_[f] = {Filter(centre, centre / (250 + 90 * f)),
                         kUpperLevels[f] * (0.15 + 1.6 * speaker.ring)};
        }
        nose_.tune(270 * speaker.bright, 3);
        noseShadow_.tune(1050 * speaker.bright, 2.5);
    }

    double run(double sample, const Phone& phone, double hertz) {
        double low = sample;
        for (size_t f = 0; f < phone.formants.size(); ++f) {
            // A high voice opens the jaw so that no resonance lies below its pitch.
            // Spread lips shorten the mouth in front, which lifts the upper two most.
            const double lips = 1 + speaker_.smile * (f == 0 ? 0.04 : 0.13);
            const double centre =
                std::max(phone.formants[f] * speaker_.bright * lips, hertz * 1.15);
            // Folds that never quite close leak air, and so damp the resonances, the first most.
            const double losses = 1 + speaker_.breath * (f == 0 ? 1.6 : 0.8);
            resonances_[f].tune(centre, centre / ((70 + 45 * f + 0.2 * hertz) * losses));
            low = resonances_[f].run(low).low;
        }
        // The nose adds a low hum and swallows a band above it.
        const double nasal = std::max(phone.nasal, speaker_.nasal);
        const double hum = nose_.run(sample).band;
        const Filter::Output shadow = noseShadow_.run(low);
        low += nasal * (0.6 * hum - 0.9 * shadow.band);
        double high = 0;
        for (auto& [resonance, level] : upper_) high += resonance.run(sample).band * level;
        const double out = low + high * (1 - 0.6 * nasal);
        // The lips let the highs out more readily, which is what makes a vowel clear.
        return out - 0.88 * std::exchange(previous_, out);
    }

private:
    const Speaker& speaker_;
    std::array<Filter, 3> resonances_;
    std::array<std::pair<Filter, double>, 4> upper_;
    Filter nose_, noseShadow_;
    double previous_ = 0;
};

/// The waver of a voice's pitch. Each call finds it at a point of its own, and only once the voice
/// has settled into the call.
class Vibrato {
public:
    Vibrato(const Speaker& speaker, uint32_t seed) : depth_(speaker.vibrato) {
        Noise chance(seed);
        hertz_ = speaker.vibratoHertz * (1 + 0.03 * chance.next());
        phase_ = chance.next();
        onset_ = 0.09 + 0.06 * chance.next();
    }

    /// Semitones, `seconds` into the call.
    double at(double seconds) const {
        const double swell = std::clamp((seconds - onset_) / 0.12, 0.0, 1.0);
        return depth_ * swell * std::sin(kTau * (hertz_ * seconds + phase_));
    }

private:
    double depth_, hertz_, phase_, onset_;
};

/// The same number for the same name on every machine.
uint32_t seedOf(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return hash;
}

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

Samples speak(const Speaker& speaker, const Line& call, const std::string& name) {
    call.allowOptions({"tune"});
    const std::vector<double> tune = call.numbers("tune", -24, 24);
    const std::vector<Phone> mouth = articulate(call, speaker.tempo);
    const Vibrato vibrato(speaker, seedOf(name));
    Glottis glottis(speaker);
    Tract tract(speaker);
    Rush air(7);
    Noise grit(11);
    Filter narrow, narrower;
    Samples voice, strength, hiss;
    for (size_t i = 0; i < mouth.size(); ++i) {
        const Phone& phone = mouth[i];
        const double progress = 1.0 * i / mouth.size();
        const double waver = vibrato.at(1.0 * i / kSampleRate);
        double hertz = speaker.hertz * std::exp2((along(tune, progress) + waver) / 12);
        // As the breath runs out, a creaky voice falls apart into slow, uneven pulses.
        const double fading = std::clamp((progress - 0.5) / 0.35, 0.0, 1.0);
        const double creak = std::clamp(speaker.creak * fading * fading, 0.0, 1.0);
        hertz = std::clamp(std::lerp(hertz, std::min(hertz, 62.0), creak), 1.0 * kLowestHertz,
                           kTopHertz / 2.0);
        const double source =
            glottis.next(hertz, creak) * phone.voicing + air.next() * phone.breath * 1.2;
        voice.push_back(tract.run(source, phone, hertz));
        // The breath runs out towards the end of a call.
        const double spent = 1 - 0.7 * std::pow(progress, 3);
        strength.push_back((phone.voicing + phone.breath * 0.7) * spent);
        const double centre = phone.hiss.hertz * speaker.bright;
        narrow.tune(centre, phone.hiss.q);
        narrower.tune(centre, phone.hiss.q);
        hiss.push_back(narrower.run(narrow.run(grit.next()).band).band * phone.hiss.level * spent);
    }
    follow(voice, strength);
    addInto(voice, hiss, 2.4);
    addInto(voice, reverberate(voice, kRoomSeconds).front(), speaker.reverb);
    // Nothing of a voice is left that high, and the encoder would only make noise of it.
    Filter top(13000, 0.7), top2(13000, 0.7);
    for (float& sample : voice) sample = static_cast<float>(top2.run(top.run(sample).low).low);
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
        const std::string name = "voice." + speaker->prefix + std::to_string(speaker->calls++);
        Audio audio = {speak(*speaker, line, name)};
        trimTail(audio);
        master(audio, kVoiceDecibels);
        voices.push_back({name, std::move(audio)});
    }
    return voices;
}

}  // namespace bake::sound
