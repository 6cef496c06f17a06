#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "platform/Host.h"

/// Sound through SDL_mixer: one streamed sound at a time, and short ones decoded once and kept.
class Mixer final : public platform::SoundDevice {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<Mixer> open();
    ~Mixer() override;

    void play(int channel, std::string_view ogg, const platform::Playback& playback) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;

private:
    static constexpr int kVoices = 24;

    /// One of the mixer's own channels.
    struct Voice {
        int channel = 0;
        Mix_Chunk part{};  ///< The stretch of a decoded sound that it plays.
    };

    Mixer() = default;

    void stream(int channel, std::string_view ogg, const platform::Playback& playback);
    Mix_Chunk* decoded(std::string_view ogg);

    std::map<const char*, Mix_Chunk*> decoded_;
    std::array<Voice, kVoices> voices_;
    Mix_Music* streamed_ = nullptr;
    int streamedChannel_ = 0;
};
