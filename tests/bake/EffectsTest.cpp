/*
 * Renders the game's effects and music and measures the samples, so that a changed recipe which
 * spoils the sound fails a test. The battle sounds are baked once and shared by the BattleSounds
 * tests, which compare their spectra, their loudness and its course over time. Most of the helpers
 * cut a sound into steps of 10 ms. The remaining tests render short recipes written in place, or
 * mix whole looped scores and compare their two ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "VoicePrint.h"
#include "bake/sound/Effects.h"
#include "bake/sound/Mixer.h"
#include "bake/sound/Ogg.h"
#include "bake/sound/SoundBaker.h"
#include "platform/SourceError.h"

namespace bake::sound {
namespace {

// The samples in 10 ms, the unit in which the helpers count time: step 35 begins 350 ms in.
constexpr size_t kStep = kSampleRate / 100;

// Takes of one effect carry the same name, which is how the comparison of pairs knows to pass over
// them.
struct Heard {
    std::string name;  ///< Of the effect, without "sound." and without its take's number.
    Samples samples;
};

/// The battle's sounds as the player hears them: the weapons', and the keyed ones that go with
/// them. Every take counts.
std::vector<Heard> battleSounds() {
    // This list picks only from the battle file; everything in the blows file counts.
    const std::set<std::string> keyed = {"Hit", "Miss", "DiDang", "Boom", "KaiPao", "Fight"};
    std::vector<Heard> heard;
    for (const std::string file : {"blows", "battle"}) {
        for (const BakedSound& baked :
             bakeSounds(MISTIDE_ASSETS "/sound/" + file + ".effects", MISTIDE_SOUND_FONT)) {
            // Cuts sound.A.3 down to A.3 and then to A. A first take has no number, and without a
            // second dot the whole rest is kept.
            std::string name = baked.name.substr(baked.name.find('.') + 1);
            name = name.substr(0, name.find('.'));
            if (file == "blows" || keyed.contains(name))
                heard.push_back({name, decodeOgg(baked.ogg)[0]});
        }
    }
    return heard;
}

bool isBlowOrLaunch(const std::string& name) {
    return name.starts_with("Blow") || name.starts_with("Launch");
}

/// Its first 0.6 s in 24 bands on the mel scale, 10 ms apart, in dB under its own loudest,
/// and never below -50 dB.
std::vector<std::vector<double>> pictureOf(Samples sound) {
    constexpr size_t kFrame = 1024, kFrames = 60;
    // Pads a short sound with silence, so that 60 full frames can be taken; a longer one keeps its
    // length here and loses its surplus frames below.
    sound.resize(std::max(sound.size(), kFrames * kStep + kFrame + 1));
    auto bands = melPictureOf(sound, kFrame, kStep, 24, 60, 11025).bands;
    bands.resize(kFrames);
    double loudest = 0;
    for (const auto& frame : bands) loudest = std::max(loudest, *std::ranges::max_element(frame));
    // Levels are relative to the sound's own peak, so a louder copy of a sound still counts as a
    // copy. A band with a thousandth of the peak's power reads -30 dB. The tiny addend keeps the
    // logarithm of an empty band finite, and the floor stops differences near silence from
    // counting.
    for (auto& frame : bands) {
        for (double& band : frame) band = std::max(10 * std::log10(band / loudest + 1e-30), -50.0);
    }
    return bands;
}

/// The mean difference in dB between two pictures.
double apart(const std::vector<std::vector<double>>& a, const std::vector<std::vector<double>>& b) {
    // Both pictures must have the same shape, because the sizes of `a` index `b` as well.
    // `pictureOf` sees to that with its fixed 60 frames.
    double sum = 0;
    for (size_t f = 0; f < a.size(); ++f) {
        for (size_t band = 0; band < a[f].size(); ++band) sum += std::abs(a[f][band] - b[f][band]);
    }
    return sum / (a.size() * a[0].size());
}

/// The power of each 10 ms.
std::vector<double> stepsOf(const Samples& sound) {
    // The extra step takes the samples left over after the last full one. It is divided by a full
    // step's length too, so a partial step reads lower.
    std::vector<double> powers(sound.size() / kStep + 1);
    for (size_t i = 0; i < sound.size(); ++i) powers[i / kStep] += sound[i] * sound[i] / kStep;
    return powers;
}

/// In dB, the RMS of each stretch of 100 ms, from one 10 ms step to the next.
std::vector<double> tenthsOf(const Samples& sound) {
    const std::vector<double> steps = stepsOf(sound);
    std::vector<double> tenths;
    // The first stretch is taken even from a sound shorter than 100 ms, with the missing steps
    // counted as silence. Otherwise only full stretches count: 25 steps give 16 values.
    for (size_t start = 0; start == 0 || start + 10 <= steps.size(); ++start) {
        double sum = 0;
        for (size_t i = start; i < std::min(start + 10, steps.size()); ++i) sum += steps[i];
        tenths.push_back(10 * std::log10(sum / 10 + 1e-20));
    }
    return tenths;
}

/// In dB, how hard a sound strikes: the RMS of its loudest 100 ms.
double loudestTenthOf(const Samples& sound) { return 20 * std::log10(loudestOf({sound}, 0.1)); }

class BattleSounds : public testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, which spares each test the
    // baking. The tests share the list, so they must only read it.
    static void SetUpTestSuite() { sounds_ = battleSounds(); }

    static inline std::vector<Heard> sounds_;
};

TEST_F(BattleSounds, NoTwoBattleSoundsCopyEachOther) {
    std::vector<std::vector<std::vector<double>>> pictures;
    for (const Heard& sound : sounds_) pictures.push_back(pictureOf(sound.samples));
    int pairs = 0;
    for (size_t i = 0; i < sounds_.size(); ++i) {
        for (size_t j = i + 1; j < sounds_.size(); ++j) {
            if (sounds_[i].name == sounds_[j].name) continue;  // Takes of one sound are alike.
            // The limit is a mean over 60 frames of 24 bands, so a difference in a few bands alone
            // does not reach it.
            EXPECT_GE(apart(pictures[i], pictures[j]), 4)
                << sounds_[i].name << " and " << sounds_[j].name;
            ++pairs;
        }
    }
    // Guards against passing on a list that came out short. 36 sounds with different names make
    // 630 pairs.
    EXPECT_GT(pairs, 600);
}

TEST_F(BattleSounds, EveryBlowAndLaunchStrikesAsHardAsTheOthers) {
    std::vector<std::pair<std::string, double>> loudness;
    for (const Heard& sound : sounds_) {
        if (isBlowOrLaunch(sound.name))
            loudness.emplace_back(sound.name, loudestTenthOf(sound.samples));
    }
    std::vector<double> sorted;
    for (const auto& [name, decibels] : loudness) sorted.push_back(decibels);
    std::ranges::sort(sorted);
    // The median is the yardstick because a single sound that is far off hardly moves it. The 3 dB
    // allowed either way are a factor of about 1.4 in RMS.
    const double median = sorted[sorted.size() / 2];
    for (const auto& [name, decibels] : loudness) EXPECT_NEAR(decibels, median, 3) << name;
}

TEST_F(BattleSounds, ABlowIsLoudestOnItsImpactAndASummoningLastsUntilTheLanding) {
    for (const Heard& sound : sounds_) {
        const std::vector<double> steps = stepsOf(sound.samples);
        if (sound.name == "BlowFist" || sound.name == "BlowBlade" || sound.name == "BlowStaff" ||
            sound.name == "BlowThunder") {
            // The loudest step must be the first or the second, so the peak falls within the first
            // 20 ms.
            EXPECT_LT(std::ranges::max_element(steps) - steps.begin(), 2) << sound.name;
        }
        // The creature comes down 35 frames after the circle opens.
        if (sound.name == "LaunchSummon") {
            const std::vector<double> tenths = tenthsOf(sound.samples);
            const double loudest = std::ranges::max(tenths);
            // Checks the 100 ms stretches that start from 0 to 990 ms, none of which may fall 25
            // dB below the loudest. `at` throws when the sound is too short to have them all.
            for (size_t start = 0; start < 100; ++start)
                EXPECT_GT(tenths.at(start), loudest - 25) << start * 10 << " ms in";
        }
    }
}

TEST(Sound, EachTakeOfAnEffectIsPitchedAndLeveledApartFromTheOthers) {
    std::istringstream text("effect A takes=3\n  tone for=300 hz=1000 fall=0");
    const std::vector<NamedSound> takes = renderEffects(readLines(text), MISTIDE_SOUND_FONT);
    ASSERT_EQ(takes.size(), 3u);
    std::vector<double> semitones, decibels;
    for (const NamedSound& take : takes) {
        const Samples& samples = take.audio[0];
        int rises = 0;
        // Counts the upward zero crossings, which grow in step with the pitch for takes of equal
        // length. On the scale below, 318 rises against 300 lie about 1 semitone apart, and the
        // unknown offset cancels out in the difference.
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        semitones.push_back(12 * std::log2(rises));
        decibels.push_back(loudestTenthOf(samples));
    }
    EXPECT_EQ(takes[0].name, "sound.A");
    EXPECT_EQ(takes[2].name, "sound.A.3");
    for (size_t i = 0; i < takes.size(); ++i) {
        // Every pair is compared, not just neighbours, since the first and the third take could
        // otherwise fall together.
        for (size_t j = i + 1; j < takes.size(); ++j) {
            SCOPED_TRACE(takes[i].name + " and " + takes[j].name);
            EXPECT_GT(std::abs(semitones[i] - semitones[j]), 1);
            EXPECT_GT(std::abs(decibels[i] - decibels[j]), 0.5);
        }
    }
}

TEST(Sound, EveryOptionOfARecipeIsHeldToItsRange) {
    struct Case {
        std::string source;
        // Where the faulty option stands: 1 for the effect's own line, 2 for the sound below it.
        int line;
        std::string words;
    };
    // Each recipe has a single value out of range, so the complaint can only be about that one.
    const Case cases[] = {
        {"effect A reverb=150\ntone hz=100 for=50", 1, "'reverb' must lie"},
        {"effect A level=-90\ntone hz=100 for=50", 1, "'level' must lie"},
        {"effect A takes=9\ntone hz=100 for=50", 1, "'takes' must lie"},
        {"effect A\ntone hz=100 for=50 fall=-2", 2, "'fall' must lie"},
        {"effect A\ntone hz=100 for=50 at=-10", 2, "'at' must lie"},
        {"effect A\ntone hz=100 for=90000", 2, "'for' must lie"},
        {"effect A\ntone hz=100,0 for=50", 2, "'hz' must lie"},
        {"effect A\ntone hz=100 for=50 partials=1,-2", 2, "'partials' must lie"},
        {"effect A\nnoise hz=100 for=50 q=0", 2, "'q' must lie"},
        {"effect A\ncrackle hz=100 for=50 rate=1e9", 2, "'rate' must lie"},
        {"effect A\nbuzz hz=100 for=50 throb=-4", 2, "'throb' must lie"},
        {"effect A\nnotes harp c4 for=50 velocity=300", 2, "'velocity' must lie"},
        {"effect A\nnotes harp c4 d4 for=50 every=-20", 2, "'every' must lie"},
        {"effect A\nnoise hz=900 for=50 gain=80", 2, "'gain' must lie"},
    };
    for (const Case& mistake : cases) {
        SCOPED_TRACE(mistake.source);
        std::istringstream text(mistake.source);
        try {
            renderEffects(readLines(text), MISTIDE_SOUND_FONT);
            // Reached only when the recipe was rendered without complaint. An exception of another
            // type is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const platform::SourceError& error) {
            EXPECT_EQ(error.line, mistake.line);
            EXPECT_NE(std::string(error.what()).find(mistake.words), std::string::npos)
                << error.what();
        }
    }
}

TEST(Sound, APartialPastHearingIsLeftOutAndNotFoldedBackDown) {
    // The second partial lies at 43.5 kHz, which would sound at 600 Hz.
    std::istringstream text("effect A\n  tone for=200 hz=15000 partials=1,2.9 fall=0");
    const Samples sound = renderEffects(readLines(text), MISTIDE_SOUND_FONT).front().audio[0];
    // The cutoff lies between the 600 Hz of a folded partial and the 15 kHz of the tone itself, so
    // what passes is almost wholly what should not be there. The limit below is a thousandth of
    // the power, or 30 dB down.
    Filter low(3000, 0.7);
    double all = 0, below = 0;
    for (float sample : sound) {
        const double kept = low.run(sample).low;
        all += sample * sample;
        below += kept * kept;
    }
    EXPECT_LT(below / all, 1e-3);
}

/// The names of the tracks that the game plays over and over; one marked `once` plays to its end.
std::vector<std::string> loopedTracks() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(MISTIDE_ASSETS "/sound/music")) {
        // Read from its first line alone, so that a score that cannot be read fails its own test.
        std::ifstream text(file.path());
        for (const Line& line : readLines(text)) {
            // Lines ahead of the track line are passed over, and the first track line settles the
            // matter whether the track loops or not.
            if (line.keyword != "track") continue;
            if (!line.words.empty() && line.words[0] == "looped")
                names.push_back(file.path().stem());
            break;
        }
    }
    // The directory is listed in no particular order; sorting keeps the order of the tests the
    // same everywhere.
    std::ranges::sort(names);
    return names;
}

class LoopedTrack : public testing::TestWithParam<std::string> {};

TEST_P(LoopedTrack, RestartsAsLevelAsItEnds) {
    std::ifstream file(MISTIDE_ASSETS "/sound/music/" + GetParam() + ".score");
    const Samples loop = toMono(mixScore(parseScore(readLines(file)), MISTIDE_SOUND_FONT));
    // The level of the loop's first stretch of so many seconds over that of its last.
    const auto step = [&](double seconds) {
        const size_t length = toSamples(seconds);
        double first = 0, last = 0;
        for (size_t i = 0; i < length; ++i) {
            first += loop[i] * loop[i];
            last += loop[loop.size() - 1 - i] * loop[loop.size() - 1 - i];
        }
        return 10 * std::log10(first / last);
    };
    // The short stretch catches a jump right at the seam, the longer one a difference in level
    // around it.
    EXPECT_NEAR(step(0.05), 0, 3);
    EXPECT_NEAR(step(0.4), 0, 2);
}

// The file's stem becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Music, LoopedTrack, testing::ValuesIn(loopedTracks()),
                         [](const auto& track) { return track.param; });

}  // namespace
}  // namespace bake::sound
