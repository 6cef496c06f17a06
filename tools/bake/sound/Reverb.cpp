#include "bake/sound/Reverb.h"

#include <array>
#include <cmath>

namespace bake::sound {
namespace {

// Lengths in samples; primes, so that no two echoes keep falling together.
constexpr std::array kDiffuserLengths = {149, 263, 419, 601};
constexpr std::array kWallLengths = {1201, 1523, 1871, 2221, 2633, 3037, 3491, 3989};

class Delay {
public:
    explicit Delay(int length) : ring_(length) {}

    double oldest() const { return ring_[place_]; }
    void push(double sample) {
        ring_[place_] = sample;
        if (++place_ == ring_.size()) place_ = 0;
    }

private:
    std::vector<double> ring_;
    size_t place_ = 0;
};

/// One path of the echo, which loses its highs sooner than its lows.
struct Wall {
    Delay delay;
    double decay = 0;
    double echo = 0;
};

/// Smears a sound in time without colouring it.
double diffuse(std::vector<Delay>& diffusers, double sample) {
    constexpr double kFeedback = 0.65;
    for (Delay& delay : diffusers) {
        const double fed = sample + kFeedback * delay.oldest();
        sample = delay.oldest() - kFeedback * fed;
        delay.push(fed);
    }
    return sample;
}

}  // namespace

Audio reverberate(const Samples& input, double seconds) {
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Wall> walls;
    for (int length : kWallLengths) {
        walls.push_back({Delay(length), fromDecibels(-60.0 * length / toSamples(seconds))});
    }
    Filter mud(180, 0.6);

    Audio output(2, Samples(input.size() + toSamples(seconds)));
    for (size_t i = 0; i < output[0].size(); ++i) {
        const double fresh = diffuse(diffusers, mud.run(i < input.size() ? input[i] : 0).high);
        double sum = 0;
        for (Wall& wall : walls) {
            wall.echo = std::lerp(wall.echo, wall.delay.oldest() * wall.decay, 0.6);
            sum += wall.echo;
        }
        for (size_t w = 0; w < walls.size(); ++w) {
            // Every wall feeds all the others, by a reflection that keeps the energy.
            const double reflected = walls[(w + 1) % walls.size()].echo - sum * 2 / walls.size();
            walls[w].delay.push(reflected + (w % 4 < 2 ? fresh : -fresh));
            output[w % 2][i] += walls[w].echo * 0.4;
        }
    }
    return output;
}

}  // namespace bake::sound
