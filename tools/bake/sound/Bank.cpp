/*
 * Plays lists of notes through FluidSynth and collects the sound as stereo samples. playNotes sets
 * up a Synth of its own for each call, has eventsOf turn the notes into key strikes and releases
 * in time order, and alternates between rendering up to an event and applying it. The length of
 * the audio so far serves as the clock, so the synthesizer must be advanced through renderUntil
 * alone.
 */
#include "bake/sound/Bank.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace bake::sound {
namespace {

// How long the sound goes on after the last event. Whatever still rings then is cut off.
constexpr double kRingOutSeconds = 4;
// The MIDI controller for pan.
constexpr int kPanController = 10;

// Bank and program, handed to FluidSynth unchanged. Bank 128 is where it looks for drum kits.
const std::map<std::string, Instrument> kInstruments = {
    {"celesta", {0, 8}},      {"glockenspiel", {0, 9}},    {"musicbox", {0, 10}},
    {"vibraphone", {0, 11}},  {"marimba", {0, 12}},        {"xylophone", {0, 13}},
    {"bells", {0, 14}},       {"dulcimer", {0, 15}},       {"guitar", {0, 24}},
    {"upright", {0, 32}},     {"violin", {0, 40}},         {"cello", {0, 42}},
    {"contrabass", {0, 43}},  {"tremolo", {0, 44}},        {"pizzicato", {0, 45}},
    {"harp", {0, 46}},        {"timpani", {0, 47}},        {"strings", {0, 48}},
    {"slowstrings", {0, 49}}, {"choir", {0, 52}},          {"trumpet", {0, 56}},
    {"trombone", {0, 57}},    {"tuba", {0, 58}},           {"horns", {0, 60}},
    {"brass", {0, 61}},       {"oboe", {0, 68}},           {"englishhorn", {0, 69}},
    {"bassoon", {0, 70}},     {"clarinet", {0, 71}},       {"piccolo", {0, 72}},
    {"flute", {0, 73}},       {"panflute", {0, 75}},       {"shakuhachi", {0, 77}},
    {"ocarina", {0, 79}},     {"shamisen", {0, 106}},      {"zither", {0, 107}},
    {"kalimba", {0, 108}},    {"taiko", {0, 116}},         {"templeblocks", {1, 115}},
    {"kit", {128, 0}},        {"orchestrakit", {128, 48}},
};

class Synth {
public:
    Synth(const std::filesystem::path& soundFont, Instrument instrument) {
        // FluidSynth sets up shared tables and loaders on first use, without a lock of its own.
        static std::mutex setUp;
        std::unique_lock lock(setUp);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        // Unpacking the whole bank takes seconds; one instrument takes a moment.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        // The 0 leaves the channels' presets as they are, so the program has to be selected
        // explicitly below.
        const int font = fluid_synth_sfload(get(), soundFont.c_str(), 0);
        lock.unlock();

        // A font that failed to load has no valid id, so the check for it must come before the
        // selection. Selecting also fails if the font lacks this bank and program.
        if (font == FLUID_FAILED || fluid_synth_program_select(get(), 0, font, instrument.bank,
                                                               instrument.program) != FLUID_OK) {
            throw std::runtime_error("cannot load an instrument from " + soundFont.string());
        }
    }

    fluid_synth_t* get() const { return synth_.get(); }

    /// Lengthens `audio` to `end` samples with what is sounding.
    void renderUntil(Audio& audio, size_t end) const {
        // Both channels must be equally long, as the first one's size gives the position for both.
        // Events at the same sample find nothing to render between them and take effect together.
        const size_t start = audio[0].size();
        if (end <= start) return;
        // Resizing can move the samples, so it has to happen before their addresses are taken.
        for (Samples& channel : audio) channel.resize(end);
        fluid_synth_write_float(get(), static_cast<int>(end - start), &audio[0][start], 0, 1,
                                &audio[1][start], 0, 1);
    }

private:
    // Members are destroyed in reverse order, so the synthesizer goes before the settings it was
    // made from. Keep `settings_` declared first.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr,
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

struct KeyEvent {
    size_t sample = 0;
    int velocity = 0;  ///< 0 releases the key.
    int key = 0;
};

/// In time order. A key that is struck again while it is down is released first, and only then.
std::vector<KeyEvent> eventsOf(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        double end = note.start + note.length;
        for (const Note& other : notes) {
            // A note ends where the next strike of its key begins. With key 60 struck at 0 s for 2
            // s and again at 1 s, the first note is released at 1 s, and its old end at 2 s no
            // longer cuts the second one short.
            if (other.key == note.key && other.start > note.start) end = std::min(end, other.start);
        }
        events.push_back({toSamples(note.start), note.velocity, note.key});
        events.push_back({toSamples(end), 0, note.key});
    }
    std::sort(events.begin(), events.end(), [](const KeyEvent& a, const KeyEvent& b) {
        // Velocity comes second so that at equal times a release, with its 0, goes ahead of a
        // strike.
        return std::tie(a.sample, a.velocity, a.key) < std::tie(b.sample, b.velocity, b.key);
    });
    return events;
}

}  // namespace

Instrument instrumentNamed(const Line& line, const std::string& name) {
    return known(line, kInstruments, name, "instrument");
}

Audio playNotes(const std::filesystem::path& soundFont, Instrument instrument,
                const std::vector<Note>& notes, double pan) {
    const Synth synth(soundFont, instrument);
    // Maps -100, 0 and 100 to 1, 64 and 127, which is symmetrical around the controller's centre.
    // A pan beyond that range would leave the controller's 0 to 127.
    fluid_synth_cc(synth.get(), 0, kPanController, 64 + static_cast<int>(pan * 0.63));
    Audio audio(2);
    for (const KeyEvent& event : eventsOf(notes)) {
        synth.renderUntil(audio, event.sample);
        // In MIDI a strike with velocity 0 counts as a release, so one call serves both kinds of
        // event.
        fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
    }
    // Without notes this is the only rendering, and the result is 4 seconds of silence.
    synth.renderUntil(audio, audio[0].size() + toSamples(kRingOutSeconds));
    return audio;
}

}  // namespace bake::sound
