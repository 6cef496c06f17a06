/*
 * Plays long sounds through SDL_mixer's single music stream and short ones from decoded chunks.
 * The caller's channel numbers are not the mixer's: voices_ records the caller's channel for each
 * mixer channel, and stop() and setVolume() search it, so several voices can answer to one number.
 */
#include "hosts/desktop/Mixer.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 2 * sizeof(Sint16);

SDL_RWops* reading(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Uint8 level(double volume) { return static_cast<Uint8>(volume * MIX_MAX_VOLUME); }

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        return nullptr;
    }
    // The count matches the size of voices_, so a free channel's number is also a valid index
    // there.
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Playback has to stop before the chunks are freed, since the voices play straight from their
    // samples.
    Mix_HaltChannel(-1);
    Mix_FreeMusic(streamed_);
    for (const auto& [ogg, chunk] : decoded_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

Mix_Chunk* Mixer::decoded(std::string_view ogg) {
    // The key is the address of the bytes, not their content. A failed decode stays null and is
    // tried again next time.
    Mix_Chunk*& chunk = decoded_[ogg.data()];
    if (!chunk) chunk = Mix_LoadWAV_RW(reading(ogg), SDL_TRUE);
    return chunk;
}

void Mixer::play(int channel, std::string_view ogg, const platform::Playback& playback) {
    if (playback.streamed) return stream(channel, ogg, playback);
    const Mix_Chunk* whole = decoded(ogg);
    // This is -1 when all voices are busy, and the new sound is then dropped.
    const int free = Mix_GroupAvailable(-1);
    if (!whole || free < 0) return;
    // A start at 500 ms skips 22050 frames, or 88200 bytes. The cap keeps a start beyond the end
    // within the samples.
    const Uint32 skipped =
        std::min<Uint32>(playback.startMilliseconds * kRate / 1000 * kBytesPerFrame, whole->alen);
    voices_[free] = {channel,
                     {0, whole->abuf + skipped, whole->alen - skipped, level(playback.volume)}};
    // SDL_mixer counts repeats here, so playing once means 0.
    Mix_PlayChannel(free, &voices_[free].part, playback.times - 1);
}

void Mixer::stream(int channel, std::string_view ogg, const platform::Playback& playback) {
    Mix_FreeMusic(streamed_);
    streamed_ = Mix_LoadMUS_RW(reading(ogg), SDL_TRUE);
    streamedChannel_ = channel;
    if (!streamed_) return;
    Mix_VolumeMusic(level(playback.volume));
    Mix_FadeInMusicPos(streamed_, playback.times, 0, playback.startMilliseconds / 1000.0);
}

void Mixer::stop(int channel) {
    if (channel == streamedChannel_) Mix_HaltMusic();
    for (int i = 0; i < kVoices; ++i) {
        if (voices_[i].channel == channel) Mix_HaltChannel(i);
    }
}

void Mixer::setVolume(int channel, double volume) {
    if (channel == streamedChannel_) Mix_VolumeMusic(level(volume));
    for (Voice& voice : voices_) {
        // Each voice has its own chunk header over the shared samples, so other voices of the same
        // sound keep their volume.
        if (voice.channel == channel) Mix_VolumeChunk(&voice.part, level(volume));
    }
}
