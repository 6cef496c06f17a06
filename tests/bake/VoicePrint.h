#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bake/sound/Signal.h"

namespace bake::sound {

/// The power of a sound in triangular bands evenly spaced on the mel scale, frame by frame.
struct MelPicture {
    std::vector<std::vector<double>> bands;  ///< A frame's power in each band.
    std::vector<double> energies;            ///< A frame's whole power.
};

/// Hann-windowed frames of `frame` samples (a power of two), `hop` samples apart, in `bandCount`
/// bands from `lowHertz` to `highHertz`.
MelPicture melPictureOf(const Samples& sound, size_t frame, size_t hop, size_t bandCount,
                        double lowHertz, double highHertz);

/// A sound's voice print: the means and spreads of twelve cepstral coefficients on a mel scale
/// from 60 Hz to `topHertz`, over the frames that are within 30 dB of its loudest.
std::vector<double> voicePrintOf(const Samples& sound, double topHertz);

/// The pitch of a voiced sound in hertz, from 60 to 1000: the median over its loud frames of how
/// often each repeats itself.
double pitchOf(const Samples& sound);

/// Calls, each with its speaker and voice print, the prints scaled so that every feature spreads
/// alike over all the calls.
struct Cast {
    double topHertz = kSampleRate / 2.0;  ///< The highest pitch that the prints hear.
    std::vector<std::string> speakers;
    std::vector<std::vector<double>> prints;

    void add(const std::string& speaker, const Samples& call);
    std::vector<std::vector<double>> standardized() const;
};

/// The speaker's prefix of a call's name: "yunche_" of "voice.yunche_2".
std::string speakerOf(const std::string& call);

/// How many calls have a call of their own speaker as their nearest.
double shareKnownByNeighbour(const Cast& cast);

/// Pairs of speakers whose calls lie closer together than the calls of one speaker lie apart:
/// their centres are less than the mean of their spreads from each other.
std::set<std::pair<std::string, std::string>> confusedSpeakers(const Cast& cast);

}  // namespace bake::sound
