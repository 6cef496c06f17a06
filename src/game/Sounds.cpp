/*
 * Plays the music, the sound effects and the characters' calls, and lowers the music while a call
 * is heard. Music is chosen by key and one track runs at a time; a name that `f_sound` does not
 * know as an effect is tried as a character's. A call sets `voiceFrames_`, which `step` counts
 * down while it moves `duckDb_`, and `musicLevel` turns that into the volume of the running track.
 * `step` must therefore be called once per frame.
 */
#include "game/Sounds.h"

#include <cmath>
#include <map>

#include "game/Game.h"
#include "game/rws/Rw.h"

namespace {

// A repeat count high enough to pass for endless.
constexpr int kLooped = 999999;
constexpr double kVoiceVolume = 0.3;

// Under a voice the music goes down in two frames and comes back up in four once it is quiet: quick
// enough to leave the call's first syllable clear, and slow enough not to pump.
constexpr double kDuckDb = 12;
// 12 dB over two frames is 6 dB a step down, and over four frames 3 dB a step up.
constexpr int kFramesDown = 2;
constexpr int kFramesUp = 4;

// With `variants` at 2, "War" becomes "music.War1" or "music.War2"; at 0 the asset name is used as
// it stands.
struct Track {
    std::string_view asset;
    int variants = 0;  ///< Above 0: one of that many, numbered from 1, drawn at each start.
    int times = kLooped;
};

struct Effect {
    std::string_view asset;
    int startMilliseconds = 0;
};

// Takes are numbered from 0, so a count of 3 means the prefix followed by 0, 1 or 2. A count of 0
// marks a character without a voice.
struct Voice {
    std::string_view prefix;
    int count = 0;
};

// clang-format off
const std::map<std::string_view, Track> kTracks{
    {"m_片头曲", {"Begin"}},             {"m_前言音乐", {"QianYan", 0, 1}},
    {"m_休整音乐", {"Repair"}},          {"m_过场音乐", {"GC"}},
    {"m_危机音乐1", {"Warning1"}},       {"m_片尾音乐", {"Ending"}},
    {"m_战场音乐1", {"War1"}},           {"m_战场音乐2", {"War2"}},
    {"m_战场音乐3", {"War3"}},           {"m_战场音乐", {"War", 2}},
    {"m_敌人攻击1", {"EnemyAttack1"}},   {"m_敌人攻击2", {"EnemyAttack2"}},
    {"m_敌人攻击", {"EnemyAttack", 2}},
};

// Several names may share one asset.
const std::map<std::string_view, Effect> kEffects{
    {"对战", {"Fight"}},     {"击中", {"Hit"}},        {"躲闪", {"Miss"}},      {"抵挡", {"DiDang"}},
    {"死亡", {"Boom"}},      {"登场", {"DengChang"}},  {"装备", {"ZB"}},        {"装备2", {"ZB2"}},
    {"锁住了", {"Lock"}},    {"解锁", {"Unlock", 200}}, {"水中", {"InWater"}},  {"开炮", {"KaiPao"}},
    {"精神", {"JingShen"}},  {"升级", {"JingShen"}},   {"升降", {"JingShen"}},  {"强化", {"JingShen"}},
    {"打开", {"Open"}},      {"恢复", {"Open"}},       {"关闭", {"Close"}},     {"选择", {"Select"}},
    {"确定", {"OK"}},        {"待命", {"DaiMing"}},    {"武士", {"QS"}},        {"射手", {"SS"}},
    {"巫师", {"FS"}},        {"护卫", {"DiDang"}},     {"牧师", {"JS"}},
};

/// By character.
constexpr std::array<Voice, Rw::kCharacters> kVoices{{
    {"yunche_", 3},   {"danruo_", 2},  {"bailu_", 2},     {"qiangge_", 2},  {"tielan_", 2},
    {"ayue_", 2},     {"xiaoman_", 2}, {"dundun_", 2},    {"diya_", 2},     {"motai_", 2},
    {"jingzhe_", 2},  {"xingyao_", 2}, {"shuanghua_", 2}, {"yexun_", 2},    {"chizhao_", 2},
    {"jiangluo_", 3}, {"youwo_", 2},   {"yuezheng_", 2},  {"feisun_", 2},   {"zhuguo_", 2},
    {"yingzhu_", 2},  {"yingyu_", 1},  {"xuemei_", 2},    {"qingning_", 3}, {"chengxia_", 2},
    {"devil_", 2},    {"devil_", 2},   {"devil_", 2},     {},               {},
    {"fairy_", 2},    {"fairy_", 2},   {"fairy_", 2},     {"soldier_", 2},  {"soldier_", 2},
    {"soldier_", 2},  {},              {},                {},               {},
    {"soldier_", 2},
}};
// clang-format on

/// The number of each story stage's battle track, from stage 1.
constexpr std::array kStageTracks{3, 3, 2, 1, 3, 2, 3, 1, 2, 3, 1, 2};

/// An effect that is baked in takes, "sound.LaunchGun", "sound.LaunchGun.2" and on, plays them in
/// turn, so that a burst or a flurry never repeats one copy.
std::string nextTake(const std::string& name) {
    struct Takes {
        int count = 1, next = 0;
    };
    // Kept for the whole run, so the package is searched only when a name is first asked for. The
    // search stops at the first missing number, so takes must be numbered without gaps.
    static std::map<std::string, Takes> known;
    auto [found, added] = known.try_emplace(name);
    Takes& takes = found->second;
    while (added && platform::package().find(cat("sound/", name, ".", takes.count + 1))) {
        ++takes.count;
    }
    const int take = takes.next;
    takes.next = (take + 1) % takes.count;
    // With three takes the calls give the plain name, ".2", ".3" and then the plain name again.
    return take == 0 ? name : cat(name, ".", take + 1);
}

}  // namespace

void Sounds::f_bgm(std::string_view key) {
    if (observer) observer(key);
    // Asking for the track already chosen lets it play on. Keys without the "m_" prefix are
    // ignored, except "clear", which stops the music.
    if (key != "clear" && (!key.starts_with("m_") || key == bgmKey_)) return;
    platform::stopSound(std::exchange(bgm_, 0));
    bgmKey_ = key;

    const auto found = kTracks.find(key);
    // An unknown "m_" key gets this far, so it ends the old track and leaves silence.
    if (found == kTracks.end()) return;
    const Track& track = found->second;
    std::string asset = cat("music.", track.asset);
    if (track.variants > 0) asset += cat(randomBelow(track.variants) + 1);
    bgmStartVolume_ = bgmVolume_;
    // `musicLevel` includes the present ducking, so a track that starts during a call starts
    // lowered.
    bgm_ = platform::playSound(asset,
                               {.volume = musicLevel(), .times = track.times, .streamed = true});
}

void Sounds::f_sound(std::string_view name) {
    if (observer) observer(name);
    // Reaches only the sound started last by `f_sound`, voices included; `f_effect` keeps no
    // handle.
    if (name == "clear") return platform::stopSound(bgs);
    const auto effect = kEffects.find(name);
    if (effect == kEffects.end()) return playVoice(name);
    bgs = platform::playSound(
        cat("sound.", effect->second.asset),
        {.volume = bgsVolume_, .startMilliseconds = effect->second.startMilliseconds});
}

void Sounds::f_effect(std::string_view asset) {
    const std::string name = cat("sound.", asset);
    if (observer) observer(name);
    platform::playSound(nextTake(name), {.volume = bgsVolume_});
}

void Sounds::playVoice(std::string_view name) {
    for (int character = 0; character < Rw::kCharacters; ++character) {
        const Voice& voice = kVoices[character];
        if (voice.count == 0 || Rw::nameOf(character) != name) continue;
        // Drawn before the volume test, so muting does not change how many random numbers are
        // used.
        const int take = voice.count > 1 ? randomBelow(voice.count) : 0;
        if (bgsVolume_ <= 0) return;
        const std::string asset = cat("voice.", voice.prefix, take);
        bgs = platform::playSound(asset, {.volume = kVoiceVolume});
        bgsVolume_ = kNormalVolume;
        const auto frames = Timer::framesIn(platform::soundMilliseconds(asset));
        // The longer wait wins: with 40 frames left, a new call of 25 keeps 40, so the music does
        // not rise under the first.
        voiceFrames_ = std::max(voiceFrames_, static_cast<int>(frames));
        return;
    }
}

void Sounds::getStageBGM() {
    // Also forgets the current key; without this, a stage with the same track as before would not
    // start it afresh.
    f_bgm("clear");
    if (Game::fb) return f_bgm("m_战场音乐");
    if (Game::gameStage >= 1 && Game::gameStage <= std::ssize(kStageTracks)) {
        // Stage 4 takes entry 3, which is 1, and so plays "m_战场音乐1". Stages outside the table stay
        // silent.
        f_bgm(cat("m_战场音乐", kStageTracks[Game::gameStage - 1]));
    }
}

void Sounds::step() {
    // Read before the countdown, so a call of n frames keeps the music down for n steps.
    const bool speaking = voiceFrames_ > 0;
    voiceFrames_ = std::max(voiceFrames_ - 1, 0);
    const double duck = speaking ? std::min(duckDb_ + kDuckDb / kFramesDown, kDuckDb)
                                 : std::max(duckDb_ - kDuckDb / kFramesUp, 0.0);
    // The exact comparison works because `min` and `max` return the limits themselves: at rest on
    // 0 or 12 nothing is sent to the platform.
    if (duck == duckDb_) return;
    duckDb_ = duck;
    if (bgm_) platform::setSoundVolume(bgm_, musicLevel());
}

// Decibels to a linear factor: 12 dB gives about 0.25, a quarter of the starting volume.
double Sounds::musicLevel() { return bgmStartVolume_ * std::pow(10, -duckDb_ / 20); }
