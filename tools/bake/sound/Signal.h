#pragma once

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<float>;
using Audio = std::vector<Samples>;  ///< One channel or two, of the same length.

struct NamedSound {
    std::string name;
    Audio audio;
};

size_t toSamples(double seconds);
double fromDecibels(double decibels);
/// The value of a line drawn through evenly spaced points, `progress` (0 to 1) of the way along.
double along(const std::vector<double>& points, double progress);

/// Adds `source` into `target` from the sample `start` on, lengthening the target as needed.
void addInto(Samples& target, const Samples& source, double gain, size_t start = 0);
Samples toMono(const Audio& audio);
float peakOf(const Samples& samples);
/// Cuts off the inaudible end of a sound, and fades what is left into silence.
void trimTail(Audio& audio);

/// RMS while the audio is sounding: rests, faint tails and rumble do not count.
double loudnessOf(const Audio& audio);
/// The RMS of the loudest stretch of `seconds`, from one 10 ms step to the next: how hard a short
/// sound strikes.
double loudestOf(const Audio& audio, double seconds);
void scale(Audio& audio, double gain);
/// Brings audio to a loudness in dBFS and holds its peaks clear of clipping.
void master(Audio& audio, double decibels);
/// Brings the loudest 100 ms of a short sound to a loudness in dBFS, and holds its peaks clear of
/// clipping, though they may rise higher and are dipped more briefly than those of music.
void masterShort(Audio& audio, double decibels);

/// White noise from -1 to 1, the same on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : state_(seed) {}

    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ / 2147483648.0 - 1;
    }

private:
    uint32_t state_;
};

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    Filter() = default;
    Filter(double hertz, double q) { tune(hertz, q); }

    void tune(double hertz, double q);
    Output run(double input);

private:
    double gain_ = 0, damping_ = 1, band_ = 0, low_ = 0;
};

}  // namespace bake::sound
