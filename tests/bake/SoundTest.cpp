/*
 * Feeds short scores, effect recipes and voice recipes through parsing, rendering and Ogg
 * encoding, then measures the samples that come out. Broken sources go through `expectMistake`,
 * which checks both the line blamed and the words used. Sounds are judged by peak, loudness, pitch
 * or quiet stretches, mostly after decoding, so that losses in encoding count too. The last two
 * tests gather calls by speaker in a `Cast`, and demand that no two speakers be confused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "VoicePrint.h"
#include "bake/sound/Effects.h"
#include "bake/sound/Mixer.h"
#include "bake/sound/Ogg.h"
#include "bake/sound/SoundBaker.h"
#include "bake/sound/Voices.h"
#include "platform/Ogg.h"
#include "platform/SourceError.h"

namespace bake::sound {
namespace {

/// Three lines, after which a bar is four steps and lasts two seconds.
const std::string kOpening =
    "track looped tempo=120 beats=4 steps=1 hall=2\n"
    "part harp from=c3\n"
    "section a\n";

std::vector<Line> linesOf(const std::string& source) {
    std::istringstream text(source);
    return readLines(text);
}

// `read` is the step expected to throw, be it parsing or rendering; its result is dropped. `words`
// need only occur somewhere in the message, and the trace prints the source whichever check fails.
template <class Read>
void expectMistake(const std::string& source, int line, const std::string& words, Read read) {
    SCOPED_TRACE(source);
    try {
        read(linesOf(source));
        ADD_FAILURE() << "accepted";
    } catch (const platform::SourceError& error) {
        EXPECT_EQ(error.line, line);
        EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
    }
}

TEST(Sound, ChordTonesFollowTheHarmonyAndCommonTonesAreHeld) {
    const auto lines =
        linesOf(kOpening + "chords C:2 Am:2 | G/B:4 |\nharp @:4 | R 10 bb4 - |\nplay a");
    // A step is half a second. The chord c e g is 48 52 55 and turns into c e a after two steps:
    // 48 and 52 sound on for 2 seconds, while 55 gives way to 57 after 1. In the second bar R
    // takes the bass B, 59, and `-` holds bb4, 70, for a second step.
    const Score score = parseScore(lines);
    using Played = std::tuple<double, double, int>;
    std::vector<Played> played;
    for (const Note& note : score.parts[0].notes)
        played.emplace_back(note.start, note.length, note.key);
    const std::vector<Played> expected = {{0, 2, 48},   {0, 2, 52},     {0, 1, 55}, {1, 1, 57},
                                          {2, 0.5, 59}, {2.5, 0.5, 71}, {3, 1, 70}};
    EXPECT_EQ(played, expected);
}

TEST(Sound, MistakesInAScoreNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"harp c4:4 | c4:3 |", "bar 2 holds 3 steps"},
        {"harp c4:4", "bar line"},
        {"harp c4:4 | c4:4 | c4:4 |", "do not fit"},
        {"harp h4:4 |", "cannot read"},
        {"harp c:4 |", "octave"},
        {"harp c4 . -:2 |", "hold"},
        {"harp < c4:4 |", "swell"},
        {"harp $ripple", "unknown pattern"},
        {"tuba c4:4 |", "unknown part"},
        {"part kazoo", "unknown instrument"},
        {"part tuba volume=3", "no option"},
        {"play b", "unknown section"},
    };
    for (const auto& [line, words] : cases) {
        expectMistake(kOpening + "chords C:4 | F:4 |\n" + line + "\nplay a", 5, words, parseScore);
    }
}

TEST(Sound, MistakesInRecipesNameTheirLine) {
    // Binds the sound font, leaving a function of the lines alone, as `expectMistake` needs.
    const auto effects = [](const auto& lines) { renderEffects(lines, MISTIDE_SOUND_FONT); };
    expectMistake("effect A\n// low\ntone hz=100", 3, "'for'", effects);
    expectMistake("effect A\neffect B\ntone hz=100 for=50", 1, "no layers", effects);
    expectMistake("effect A\ncrackle hz=100 for=50", 2, "'rate'", effects);
    expectMistake("effect A\nhum hz=100 for=50", 2, "'buzz'", effects);
    expectMistake("speaker a_ hz=200 bright=1\ncall q:50 tune=0", 2, "unknown phone", renderVoices);
    expectMistake("speaker a_ hz=200 bright=1\ncall s:60 t:40 tune=0", 2, "voiced", renderVoices);
    // A speaker's bad option is blamed on the speaker's line, even with a call following it.
    expectMistake("speaker a_ hz=200 bright=1 tempo=0\ncall a:50 tune=0", 1, "'tempo' must lie",
                  renderVoices);
}

TEST(Sound, ACrackleIsAsDenseAndABuzzThrobsAsOftenAsTheySay) {
    const auto render = [](const std::string& layer) {
        return renderEffects(linesOf("effect A\n" + layer + " for=1000 fall=0"), MISTIDE_SOUND_FONT)
            .front()
            .audio.front();
    };
    // Whether each 10 ms of the sound is nearly silent.
    const auto quietStretches = [](const Samples& sound) {
        // A last stretch shorter than 10 ms is left out, as its smaller sum would pass for quiet.
        const size_t block = kSampleRate / 100;
        std::vector<double> powers;
        for (size_t start = 0; start + block <= sound.size(); start += block) {
            double power = 0;
            for (size_t i = start; i < start + block; ++i) power += sound[i] * sound[i];
            powers.push_back(power);
        }
        const double loudest = *std::max_element(powers.begin(), powers.end());
        std::vector<bool> quiet;
        // Quiet means less than a hundredth of the loudest block's power, 20 decibels below it.
        // Being relative, it does not depend on how loud the layer is.
        for (double power : powers) quiet.push_back(power < loudest / 100);
        return quiet;
    };
    const auto share = [](const std::vector<bool>& quiet) {
        return 1.0 * std::count(quiet.begin(), quiet.end(), true) / quiet.size();
    };
    // Ten crackles in a second touch few of the 100 blocks, so over 80 stay quiet. A thousand come
    // to about ten a block and leave hardly a gap.
    EXPECT_GT(share(quietStretches(render("crackle hz=3000 q=4 rate=10"))), 0.8);
    EXPECT_LT(share(quietStretches(render("crackle hz=3000 q=4 rate=1000"))), 0.05);

    const std::vector<bool> quiet = quietStretches(render("buzz hz=200 throb=8"));
    int dips = 0;
    // Counts each passage from sound into quiet, so a dip spanning several blocks counts once and
    // a quiet start not at all. Eight throbs a second, over one second, make 8.
    for (size_t i = 1; i < quiet.size(); ++i) dips += quiet[i] && !quiet[i - 1];
    EXPECT_EQ(dips, 8);
}

TEST(Sound, ALoopIsExactlyItsBarsAndRingsOnAcrossItsSeam) {
    // Three steps of rest put the note on the last step of the only bar, so its ringing must carry
    // over the end and return at the beginning.
    const auto lines = linesOf(kOpening + "chords C:4 |\nharp .:3 c4 |\nplay a");
    const auto bake = [&] { return encodeOgg(mixScore(parseScore(lines), MISTIDE_SOUND_FONT), 0); };
    const std::string ogg = bake();
    EXPECT_TRUE(ogg == bake());

    const Samples loop = toMono(decodeOgg(ogg));
    // One bar at this tempo is 2 seconds. A single sample more or less would shift the loop
    // against its beat each time round.
    ASSERT_EQ(loop.size(), 2u * kSampleRate);
    const float before = peakOf({loop.end() - 500, loop.end()});
    const float after = peakOf({loop.begin(), loop.begin() + 500});
    // The loudness must carry on over the seam: the peaks of the 500 samples on either side may
    // differ by 30 percent at most.
    EXPECT_NEAR(after / before, 1, 0.3);
    // A larger jump from the last sample to the first would be heard as a click at every repeat.
    EXPECT_LT(std::abs(loop.front() - loop.back()), 0.2 * before);
}

// The game holds the music down for as long as a voice speaks, by the length that it reads.
TEST(Sound, TheGameReadsHowLongASoundPlays) {
    // Lengths round up to whole milliseconds: a single sample counts as 1, and one sample past 750
    // ms gives 751.
    const struct {
        size_t samples;
        size_t channels;
        int milliseconds;
    } cases[] = {{1, 1, 1},
                 {kSampleRate, 2, 1000},
                 {kSampleRate * 3 / 4 + 1, 1, 751},
                 {kSampleRate * 9, 2, 9000}};
    for (const auto& each : cases) {
        const Audio audio(each.channels, Samples(each.samples, 0.1f));
        const std::string ogg = encodeOgg(audio, 0.2f);
        ASSERT_EQ(decodeOgg(ogg)[0].size(), each.samples);
        EXPECT_EQ(platform::oggMilliseconds(ogg), each.milliseconds) << each.samples;
    }
    const std::string ogg = encodeOgg({Samples(kSampleRate, 0.1f)}, 0.2f);
    EXPECT_EQ(platform::oggMilliseconds(ogg.substr(0, 40)), 0) << "cut inside its first page";
    // Overwrites the four letters `OggS` that open a page and leaves the rest as it was.
    EXPECT_EQ(platform::oggMilliseconds("RIFF" + ogg.substr(4)), 0);
    EXPECT_EQ(platform::oggMilliseconds(""), 0);

    // A page on which no packet ends counts no samples, and a count past a day is not believed.
    const size_t last = ogg.rfind("OggS");
    std::string unfinished = ogg.substr(last);
    // Bytes 6 to 13 of a page header hold its sample count, lowest byte first. All ones mean -1,
    // that no packet ends here, so the length must come from the page before.
    unfinished.replace(6, 8, 8, '\xff');
    EXPECT_EQ(platform::oggMilliseconds(ogg + unfinished), 1000);
    std::string endless = ogg;
    // Byte 13 is the highest of the eight, so 0x40 there claims at least 2^62 samples.
    endless[last + 13] = '\x40';
    EXPECT_EQ(platform::oggMilliseconds(endless), 0);
}

TEST(Sound, EffectsAndVoicesDoNotClipAndVoicesAreEven) {
    int voices = 0;
    for (const auto& file : std::filesystem::directory_iterator(MISTIDE_ASSETS "/sound")) {
        if (!file.is_regular_file()) continue;
        for (const BakedSound& baked : bakeSounds(file, MISTIDE_SOUND_FONT)) {
            // Measured after decoding, because lossy encoding can raise a peak above that of the
            // rendered sound.
            const Audio audio = decodeOgg(baked.ogg);
            EXPECT_LT(peakOf(audio[0]), fromDecibels(-1)) << baked.name;
            if (!baked.name.starts_with("voice.")) continue;
            // On the decibel scale, so every voice lies between -18.5 and -15.5.
            EXPECT_NEAR(20 * std::log10(loudnessOf(audio)), -17, 1.5) << baked.name;
            ++voices;
        }
    }
    // Without this, a folder that held no voices would pass unnoticed.
    EXPECT_GT(voices, 0);
}

TEST(Sound, AVoiceRefusesAnOptionOutsideItsRangeAndSpeaksAtTheEdgesOfEach) {
    // A later option of the same name replaces the earlier one.
    const std::string speaker = "speaker a_ hz=200 bright=1 ";
    const std::pair<std::string, std::string> cases[] = {
        {"hz=40", "'hz' must lie"},         {"bright=2.5", "'bright' must lie"},
        {"breath=-1", "'breath' must lie"}, {"rasp=101", "'rasp' must lie"},
        {"creak=150", "'creak' must lie"},  {"nasal=120", "'nasal' must lie"},
        {"ring=-5", "'ring' must lie"},     {"reverb=200", "'reverb' must lie"},
        {"smile=-120", "'smile' must lie"}, {"vibrato=3", "'vibrato' must lie"},
        {"tempo=3", "'tempo' must lie"},    {"vibratohz=9", "'vibratohz' must lie"},
    };
    for (const auto& [option, words] : cases) {
        expectMistake(speaker + option + "\ncall a:50 tune=0", 1, words, renderVoices);
    }
    expectMistake(speaker + "\ncall a:50 tune=0,30", 2, "'tune' must lie", renderVoices);
    expectMistake(speaker + "\ncall a:5000 tune=0", 2, "longer than", renderVoices);

    // Both speakers sit on the limits themselves, which must be accepted: rasp=100 speaks where
    // 101 is refused above, and hz=50 where 40 is.
    const auto lines = linesOf(
        "speaker low_ hz=50 bright=0.5 breath=0 rasp=100 creak=100 nasal=0 ring=0 reverb=0 "
        "smile=-100 vibrato=2 vibratohz=4 tempo=0.5\n"
        "  call h:100 a:2000 m:100 tune=-24,-24\n"
        "speaker high_ hz=1000 bright=2 breath=100 rasp=0 creak=100 nasal=100 ring=100 "
        "reverb=100 smile=100 vibrato=2 vibratohz=8 tempo=2\n"
        "  call s:100 i:2000 n:100 tune=24,24\n");
    for (const NamedSound& call : renderVoices(lines)) {
        // -20 decibels is a tenth of full scale: an extreme voice must not fade away, nor reach
        // full scale in the next check.
        EXPECT_GT(loudnessOf(call.audio), fromDecibels(-20)) << call.name;
        EXPECT_LT(peakOf(call.audio[0]), 1) << call.name;
    }
}

TEST(Sound, EveryCharacterIsKnownByVoiceAlone) {
    const auto baked = bakeSounds(MISTIDE_ASSETS "/sound/cast.voices", MISTIDE_SOUND_FONT);
    std::vector<std::string> speakers;
    std::vector<Samples> calls;
    for (const BakedSound& call : baked) {
        // Measured as a sound file on disk would hold it, in steps of 16 bits.
        Samples samples = decodeOgg(call.ogg)[0];
        // Rounds to one of the 16-bit steps and back; a full 1.0 becomes 32767 / 32768.
        for (float& sample : samples) sample = std::round(sample * 32767) / 32768;
        speakers.push_back(speakerOf(call.name));
        calls.push_back(std::move(samples));
    }
    // Heard in full, and through a small speaker that keeps nothing above 8 kHz: the voices must
    // differ in the throat and the mouth, not only in the hiss at the top.
    for (const double topHertz : {kSampleRate / 2.0, 8000.0}) {
        // Half the sample rate is the highest pitch that the samples can hold, so the first pass
        // leaves nothing out.
        SCOPED_TRACE(topHertz);
        // Made afresh for each pass, since the twin added at the end would spoil the next one.
        Cast cast{topHertz};
        for (size_t i = 0; i < calls.size(); ++i) cast.add(speakers[i], calls[i]);
        EXPECT_GE(shareKnownByNeighbour(cast), 0.85);
        EXPECT_EQ(confusedSpeakers(cast), (std::set<std::pair<std::string, std::string>>{}));

        // The check notices a character who speaks with another's voice.
        for (size_t i = 0; speakers[i] == speakers[0]; ++i) cast.add("twin_", calls[i]);
        const std::string twin = "twin_";
        // The pairs are kept with the lesser name first; `minmax` puts them in that order whatever
        // the first speaker is called.
        EXPECT_TRUE(confusedSpeakers(cast).contains(std::minmax(speakers[0], twin)));
    }
}

TEST(Sound, TheThroatsDifferEvenInTheSameWords) {
    // Every speaker says the same two calls in the same room, so that only the voice itself is
    // left to tell.
    std::ifstream file(MISTIDE_ASSETS "/sound/cast.voices");
    std::string source;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("speaker ")) continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Dropping the option gives every speaker the same default room, so an echo cannot
            // tell them apart.
            if (!word.starts_with("reverb=")) source += word + " ";
        }
        source +=
            "\n  call h:50 a:150 .:40 h:40 e:120 o:120 tune=0,2,4,2\n"
            "  call h:50 a:140 .:40 h:40 e:130 o:110 tune=3,1,0,-2\n";
    }
    const std::vector<NamedSound> calls = renderVoices(linesOf(source));
    // Two calls a speaker, so this asks for at least 21 speakers, and stops the test if the file
    // yielded too few.
    ASSERT_GT(calls.size(), 40u);
    // 笛芽, the youngest, chirps well above the stubborn 樱珠, even in the same words.
    std::map<std::string, double> pitches;  // Of both calls together.
    for (const NamedSound& call : calls) {
        const std::string speaker = speakerOf(call.name);
        if (speaker == "diya_" || speaker == "yingzhu_") pitches[speaker] += pitchOf(call.audio[0]);
    }
    // Both sums cover the same two calls, so their ratio is that of the mean pitches. 1.25 is a
    // little under four semitones.
    EXPECT_GT(pitches["diya_"], 1.25 * pitches["yingzhu_"]);
    for (const double topHertz : {kSampleRate / 2.0, 8000.0}) {
        SCOPED_TRACE(topHertz);
        Cast cast{topHertz};
        for (const NamedSound& call : calls) cast.add(speakerOf(call.name), call.audio[0]);
        EXPECT_GE(shareKnownByNeighbour(cast), 0.8);
        // Every two of them, too: a share of all the calls hides a pair that sounds alike.
        EXPECT_EQ(confusedSpeakers(cast), (std::set<std::pair<std::string, std::string>>{}));
    }
}

}  // namespace
}  // namespace bake::sound
