#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

/// How high peaks may rise, and how soon the gain comes back after one. Music and voices leave
/// room for the overshoot of lossy coding. A short effect's transient is its point: it may rise
/// closer to the top and is dipped only briefly, so that a crack or a slap keeps its bite.
struct Ceiling {
    double decibels;
    double releaseSeconds;
};
constexpr Ceiling kPeakCeiling{-3.5, 0.12};
constexpr Ceiling kTransientCeiling{-2, 0.03};

/// The loudest channel's size at each moment.
Samples peaksOf(const Audio& audio) {
    Samples peaks(audio.front().size());
    for (const Samples& channel : audio) {
        for (size_t i = 0; i < peaks.size(); ++i)
            peaks[i] = std::max(peaks[i], std::abs(channel[i]));
    }
    return peaks;
}

/// Dips the gain around each peak. The audio is taken as a ring, so a loop's seam stays smooth.
void limit(Audio& audio, const Ceiling& limits) {
    constexpr float kAttackStep = 1 / (0.005f * kSampleRate);
    const auto releaseStep = static_cast<float>(1 / (limits.releaseSeconds * kSampleRate));
    const auto ceiling = static_cast<float>(fromDecibels(limits.decibels));

    Samples gains = peaksOf(audio);
    for (float& gain : gains) gain = ceiling / std::max(gain, ceiling);
    float gain = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (float& each : gains) each = gain = std::min(each, gain + releaseStep);
    }
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = gains.size(); i-- > 0;)
            gains[i] = gain = std::min(gains[i], gain + kAttackStep);
    }
    for (Samples& channel : audio) {
        for (size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
    }
}

}  // namespace

size_t toSamples(double seconds) { return std::lround(std::max(seconds, 0.0) * kSampleRate); }

double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

double along(const std::vector<double>& points, double progress) {
    const double place = progress * (points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return std::lerp(points[index], points[index + 1], place - index);
}

void addInto(Samples& target, const Samples& source, double gain, size_t start) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

Samples toMono(const Audio& audio) {
    Samples mono;
    for (const Samples& channel : audio) addInto(mono, channel, 1.0 / audio.size());
    return mono;
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void trimTail(Audio& audio) {
    const Samples peaks = peaksOf(audio);
    const double audible = peakOf(peaks) * fromDecibels(-48);
    size_t length = peaks.size();
    while (length > 0 && peaks[length - 1] < audible) --length;

    const size_t fade = std::min(length / 4, toSamples(0.2));
    for (Samples& channel : audio) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

double loudnessOf(const Audio& audio) {
    const size_t blockLength = toSamples(0.1);
    std::vector<double> powers(audio.front().size() / blockLength + 1);
    for (const Samples& channel : audio) {
        Filter rumble(70, 0.6);
        for (size_t i = 0; i < channel.size(); ++i) {
            const double sample = rumble.run(channel[i]).high;
            powers[i / blockLength] += sample * sample / (blockLength * audio.size());
        }
    }
    const double gate = *std::max_element(powers.begin(), powers.end()) / 50;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    double sum = 0;
    for (double power : powers) sum += power;
    return std::sqrt(sum / powers.size());
}

double loudestOf(const Audio& audio, double seconds) {
    const size_t window = toSamples(seconds), step = toSamples(0.01);
    std::vector<double> powers;  // Of each step.
    for (const Samples& channel : audio) {
        powers.resize(channel.size() / step + 1);
        for (size_t i = 0; i < channel.size(); ++i) powers[i / step] += channel[i] * channel[i];
    }
    const size_t steps = std::max<size_t>(window / step, 1);
    double loudest = 0, sum = 0;
    for (size_t i = 0; i < powers.size(); ++i) {
        sum += powers[i];
        if (i >= steps) sum -= powers[i - steps];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / (steps * step * audio.size()));
}

void scale(Audio& audio, double gain) {
    for (Samples& channel : audio) {
        for (float& sample : channel) sample *= gain;
    }
}

void master(Audio& audio, double decibels) {
    scale(audio, fromDecibels(decibels) / loudnessOf(audio));
    limit(audio, kPeakCeiling);
}

void masterShort(Audio& audio, double decibels) {
    // Each dip of the limiter takes a little from the loudest stretch, which the next round gives
    // back.
    for (int round = 0; round < 3; ++round) {
        scale(audio, fromDecibels(decibels) / loudestOf(audio, 0.1));
        limit(audio, kTransientCeiling);
    }
}

void Filter::tune(double hertz, double q) {
    gain_ = std::tan(kTau / 2 * std::clamp(hertz / kSampleRate, 1e-4, 0.45));
    damping_ = 1 / q;
}

Filter::Output Filter::run(double input) {
    const double high =
        (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const double band = gain_ * high + band_;
    const double low = gain_ * band + low_;
    band_ = band + gain_ * high;
    low_ = low + gain_ * band;
    return {low, band * damping_, high};
}

}  // namespace bake::sound
