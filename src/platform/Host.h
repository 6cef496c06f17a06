#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Playback {
    double volume = 1;
    int times = 1;
    int startMilliseconds = 0;
    bool streamed = false;  ///< Long: decode it as it plays, or at least keep no copy afterwards.
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Starts an Ogg Vorbis sound, whose bytes stay where they are. `channel` is never used twice.
    virtual void play(int channel, std::string_view ogg, const Playback& playback) = 0;
    /// The sound may have ended long ago.
    virtual void stop(int channel) = 0;
    /// For the rest of the sound, from now on. It may have ended, or not yet begun.
    virtual void setVolume(int channel, double volume) = 0;
};

/// The player's persistent store: named texts.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> read(std::string_view name) = 0;
    /// All or nothing. False when the old text still stands.
    virtual bool write(std::string_view name, std::string_view text) = 0;
    /// Moves an unreadable text out of the way, destroying nothing, and says so with `warn`.
    virtual void setAside(std::string_view name) = 0;
};

/// What a host lends to the game for the whole run.
struct Host {
    std::string version;
    Storage* storage = nullptr;
    SoundDevice* sound = nullptr;  ///< Null: silence.
};

}  // namespace platform
