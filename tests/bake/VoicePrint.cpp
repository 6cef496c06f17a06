/*
 * Measures recorded voices so that tests can tell whether speakers sound different. A sound is cut
 * into windowed frames, each frame goes through a Fourier transform into mel bands, and the bands
 * become a voice print of means and spreads. `Cast` gathers one print per call, and the two
 * comparisons at the end work on its standardized copy, never on the raw prints. The pitch is
 * found apart from all this, by comparing the sound with itself at a delay.
 */
#include "VoicePrint.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

namespace bake::sound {
namespace {

/// Transforms `bins` in place; their count is a power of two.
void transform(std::vector<std::complex<double>>& bins) {
    const size_t size = bins.size();
    // Puts the bins in bit-reversed order, with `j` counting up from the top bit. For eight bins,
    // 1 (001) changes places with 4 (100) and 3 (011) with 6 (110).
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Each pair comes up twice, once from either side; without `i < j` the second swap would
        // undo the first.
        if (i < j) std::swap(bins[i], bins[j]);
    }
    // Joins neighbouring transforms of half the length into one, doubling until the whole is done.
    // The result isn't scaled by the size.
    for (size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -kTau / length);
        for (size_t i = 0; i < size; i += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto odd = bins[i + k + length / 2] * w;
                // The upper half is written first, because it needs `bins[i + k]` before the next
                // line changes it.
                bins[i + k + length / 2] = bins[i + k] - odd;
                bins[i + k] += odd;
            }
        }
    }
}

double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

}  // namespace

MelPicture melPictureOf(const Samples& sound, size_t frame, size_t hop, size_t bandCount,
                        double lowHertz, double highHertz) {
    const auto mel = [](double hertz) { return 2595 * std::log10(1 + hertz / 700); };
    const auto hertzOf = [](double mels) { return 700 * (std::pow(10, mels / 2595) - 1); };
    std::vector<double> edges;  // In bins.
    // Band `b` rises from edge `b` to its peak at `b + 1` and falls to `b + 2`, so the bands
    // overlap and need two more edges than their count.
    for (size_t b = 0; b < bandCount + 2; ++b) {
        const double mels = std::lerp(mel(lowHertz), mel(highHertz), 1.0 * b / (bandCount + 1));
        edges.push_back(hertzOf(mels) * frame / kSampleRate);
    }

    MelPicture picture;
    // A tail too short for a frame is dropped, and a sound of `frame` samples or fewer gives an
    // empty picture.
    for (size_t start = 0; start + frame < sound.size(); start += hop) {
        std::vector<std::complex<double>> bins(frame);
        for (size_t i = 0; i < frame; ++i)
            bins[i] = sound[start + i] * (0.5 - 0.5 * std::cos(kTau * i / (frame - 1)));
        transform(bins);
        std::vector<double> bands(bandCount);
        double energy = 0;
        // The samples are real, so the bins above `frame / 2` mirror those below and would add
        // nothing new.
        for (size_t k = 0; k <= frame / 2; ++k) {
            const double power = std::norm(bins[k]);
            energy += power;
            for (size_t b = 0; b < bandCount; ++b) {
                // The lower of the two slopes is the weight, cut off at zero outside the band.
                // With edges 10, 14 and 20, bin 12 weighs 0.5 (rise 2/4), bin 17 weighs 0.5 (fall
                // 3/6) and bin 22 nothing.
                const double rise = (k - edges[b]) / (edges[b + 1] - edges[b]);
                const double fall = (edges[b + 2] - k) / (edges[b + 2] - edges[b + 1]);
                bands[b] += power * std::max(0.0, std::min(rise, fall));
            }
        }
        picture.bands.push_back(std::move(bands));
        picture.energies.push_back(energy);
    }
    return picture;
}

std::vector<double> voicePrintOf(const Samples& sound, double topHertz) {
    constexpr size_t kBands = 40, kCoefficients = 12;
    const MelPicture picture = melPictureOf(sound, 1024, 441, kBands, 60, topHertz);
    const double loudest = *std::max_element(picture.energies.begin(), picture.energies.end());
    std::vector<std::vector<double>> cepstra;
    for (size_t f = 0; f < picture.bands.size(); ++f) {
        // A thousandth of the power is 30 dB down. The loudest frame itself always stays, so
        // `cepstra` isn't empty when the means are taken.
        if (picture.energies[f] < loudest / 1000) continue;
        std::vector<double> coefficients(kCoefficients);
        for (size_t c = 0; c < kCoefficients; ++c) {
            for (size_t b = 0; b < kBands; ++b) {
                // The small addend keeps the logarithm finite for a band without power. Starting
                // at `c + 1` leaves out the coefficient that is just the overall level, so a
                // louder take of the same voice prints nearly alike.
                coefficients[c] += std::log(picture.bands[f][b] + 1e-10) *
                                   std::cos(kTau / 2 * (c + 1) * (b + 0.5) / kBands);
            }
        }
        cepstra.push_back(std::move(coefficients));
    }
    std::vector<double> print;
    for (size_t c = 0; c < kCoefficients; ++c) {
        double sum = 0, squares = 0;
        for (const auto& coefficients : cepstra) {
            sum += coefficients[c];
            squares += coefficients[c] * coefficients[c];
        }
        const double mean = sum / cepstra.size();
        print.push_back(mean);
        // Rounding can bring the variance slightly below zero when the frames agree; the root of
        // that would be NaN.
        print.push_back(std::sqrt(std::max(0.0, squares / cepstra.size() - mean * mean)));
    }
    return print;
}

double pitchOf(const Samples& sound) {
    constexpr size_t kFrame = 2048, kHop = 512;
    constexpr size_t kShortest = kSampleRate / 1000, kLongest = kSampleRate / 60;
    std::vector<std::pair<double, double>> frames;  // Power and pitch.
    // `product` reads up to `kLongest + 1` samples past the frame, so that much sound must still
    // follow.
    for (size_t start = 0; start + kFrame + kLongest + 1 < sound.size(); start += kHop) {
        const auto product = [&](size_t lag) {
            double sum = 0;
            for (size_t i = start; i < start + kFrame; ++i) sum += sound[i] * sound[i + lag];
            return sum;
        };
        const double power = product(0) + 1e-12;
        // One lag more than can win, for the look at `lag + 1` below; the search for the best
        // leaves it out.
        std::vector<double> likeness(kLongest + 2);
        for (size_t lag = kShortest; lag < likeness.size(); ++lag)
            likeness[lag] = product(lag) / power;
        const double best = *std::max_element(likeness.begin(), likeness.end() - 1);
        // A frame that resembles its own echo by less than half is taken as unvoiced.
        if (best < 0.5) continue;
        // The shortest lag that repeats nearly as well as the best, or an octave below is heard.
        size_t lag = kShortest;
        while (likeness[lag] < 0.9 * best || likeness[lag + 1] > likeness[lag]) ++lag;
        frames.emplace_back(power, 1.0 * kSampleRate / lag);
    }
    if (frames.empty()) return 0;
    // Pairs compare by their first member, so this is the frame of greatest power.
    const double loudest = std::max_element(frames.begin(), frames.end())->first;
    std::vector<double> pitches;
    for (const auto& [power, pitch] : frames) {
        if (power > loudest / 100) pitches.push_back(pitch);
    }
    // The median shrugs off a few frames heard an octave wrong. Of an even count it takes the
    // upper middle one: index 2 of four.
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

void Cast::add(const std::string& speaker, const Samples& call) {
    // The two lists run in step: the same index means the same call. `topHertz` must be set before
    // the first call is added, or the prints cover different ranges.
    speakers.push_back(speaker);
    prints.push_back(voicePrintOf(call, topHertz));
}

std::vector<std::vector<double>> Cast::standardized() const {
    std::vector<std::vector<double>> scaled = prints;
    // Brings each feature to mean zero and a spread of one, so that those with large numbers don't
    // rule the distances. Needs at least one call.
    for (size_t f = 0; f < prints[0].size(); ++f) {
        double sum = 0, squares = 0;
        for (const auto& print : prints) sum += print[f], squares += print[f] * print[f];
        const double mean = sum / prints.size();
        const double spread = std::sqrt(squares / prints.size() - mean * mean) + 1e-12;
        for (auto& print : scaled) print[f] = (print[f] - mean) / spread;
    }
    return scaled;
}

std::string speakerOf(const std::string& call) {
    // Without a dot `find` gives `npos`, and adding one wraps to 0, so the whole name is kept.
    const std::string name = call.substr(call.find('.') + 1);
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

double shareKnownByNeighbour(const Cast& cast) {
    const auto prints = cast.standardized();
    int known = 0;
    for (size_t i = 0; i < prints.size(); ++i) {
        // Starts from a call other than `i`, which would be its own nearest at distance zero.
        // There must be two calls or more; on a tie the earlier one stays.
        size_t nearest = i == 0 ? 1 : 0;
        for (size_t j = 0; j < prints.size(); ++j) {
            if (j != i && distance(prints[i], prints[j]) < distance(prints[i], prints[nearest]))
                nearest = j;
        }
        known += cast.speakers[nearest] == cast.speakers[i];
    }
    return 1.0 * known / prints.size();
}

std::set<std::pair<std::string, std::string>> confusedSpeakers(const Cast& cast) {
    const auto prints = cast.standardized();
    std::map<std::string, std::vector<std::vector<double>>> callsOf;
    for (size_t i = 0; i < prints.size(); ++i) callsOf[cast.speakers[i]].push_back(prints[i]);
    std::map<std::string, std::vector<double>> centres;
    std::map<std::string, double> spreads;
    std::vector<double> known;
    for (const auto& [speaker, calls] : callsOf) {
        std::vector<double> centre(calls[0].size());
        for (const auto& call : calls) {
            for (size_t f = 0; f < centre.size(); ++f) centre[f] += call[f] / calls.size();
        }
        centres[speaker] = centre;
        // A single call lies on its own centre, and a spread of zero would make its speaker look
        // unmistakable.
        if (calls.size() < 2) continue;
        double squares = 0;
        for (const auto& call : calls) squares += std::pow(distance(call, centre), 2);
        known.push_back(spreads[speaker] = std::sqrt(squares / calls.size()));
    }
    // A speaker with one call borrows the usual spread.
    std::sort(known.begin(), known.end());
    // The usual spread is the median of the measured ones, which `try_emplace` leaves untouched.
    // At least one speaker must have two calls, or there is no median.
    for (const auto& [speaker, calls] : callsOf)
        spreads.try_emplace(speaker, known[known.size() / 2]);

    std::set<std::pair<std::string, std::string>> confused;
    for (auto a = centres.begin(); a != centres.end(); ++a) {
        for (auto b = std::next(a); b != centres.end(); ++b) {
            // With spreads of 2 and 4 the limit is 3: centres 2.5 apart are confused, 3 apart are
            // not. Each pair appears once, with the name that sorts first in front.
            if (distance(a->second, b->second) < (spreads[a->first] + spreads[b->first]) / 2)
                confused.emplace(a->first, b->first);
        }
    }
    return confused;
}

}  // namespace bake::sound
