#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Music, effects and voices, by key. One track plays at a time; effects overlap. The music is
/// lowered while a voice speaks.
class Sounds {
public:
    static constexpr double kNormalVolume = 0.5;

    static inline int bgs = 0;  ///< The channel of the latest effect or voice.
    /// Hears every key that is asked for.
    static inline std::function<void(std::string_view)> observer;

    /// A music key ("m_…"), or "clear" for silence. Asking for what is playing changes nothing.
    static void f_bgm(std::string_view key);
    /// An effect key, a unit's display name for its voice, or "clear" to stop the latest.
    static void f_sound(std::string_view name);
    /// An effect by its asset's name, "BlowFire" for `sound.BlowFire`, at the effect volume, or the
    /// next of its takes. It leaves the effect channel to the keyed effects, and the observer hears
    /// "sound.BlowFire".
    static void f_effect(std::string_view asset);
    /// Starts the battle music of the stage in play.
    static void getStageBGM();
    /// Once a frame: moves the music towards its level under a voice, or back to its own.
    static void step();

    // A volume applies to the sounds that start afterwards.
    static void setBgmVol(double volume = kNormalVolume) { bgmVolume_ = volume; }
    static void setBgsVol(double volume = kNormalVolume) { bgsVolume_ = volume; }
    static double getBgmVol() { return bgmVolume_; }
    static double getBgsVol() { return bgsVolume_; }

private:
    static void playVoice(std::string_view name);
    /// The volume at which the track started, lowered by the duck.
    static double musicLevel();

    static inline int bgm_ = 0;  ///< 0: no track plays.
    static inline std::string bgmKey_;
    static inline double bgmVolume_ = kNormalVolume;
    static inline double bgsVolume_ = kNormalVolume;
    static inline double bgmStartVolume_ = 0;  ///< A track keeps the volume it started with.
    static inline double duckDb_ = 0;          ///< How far the music is lowered now.
    static inline int voiceFrames_ = 0;        ///< How long the latest voice speaks on.
};
