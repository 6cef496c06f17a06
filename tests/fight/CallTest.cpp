#include <nlohmann/json.hpp>

#include "fight/FightTest.h"
#include "game/Sounds.h"
#include "hosts/headless/Commands.h"

namespace {

SoundRecorder recorder;

double decibels(double ratio) { return 20 * std::log10(ratio); }

/// The call that opens a duel, over the battle music that goes on under it.
class CallOverMusic : public FightTest {
protected:
    CallOverMusic() : FightTest(withSound()) {}

    static Driver::Options withSound() {
        Driver::Options options = usualOptions();
        options.sound = &recorder;
        return options;
    }

    /// The music as `drive` reports it; the sound device has to have been told the same.
    nlohmann::json music() {
        const auto state = nlohmann::json::parse(runCommand(game, "state"));
        const nlohmann::json& music = state.at("music");
        if (!music.is_null()) {
            const auto& sound =
                std::find_if(recorder.channels.rbegin(), recorder.channels.rend(),
                             [](const auto& each) { return each.second.playback.streamed; })
                    ->second;
            EXPECT_EQ(music.at("asset"), sound.name);
            EXPECT_EQ(music.at("volume"), sound.playback.volume);
        }
        return music;
    }

    double musicVolume() { return music().at("volume"); }

    /// Starts a duel without a counter. Answers how many frames its caller's voice lasts.
    int beginDuel() {
        Rw& hero = put(kSoldier, SidePlayer, {13, 5});
        Rw& foe = put(kImp, SideEnemy, {13, 6});
        foe.fanji = Response::None;
        begin<BeatMC>(hero, foe);
        const std::string& voice = recorder.latest().name;
        EXPECT_TRUE(voice.starts_with("voice.")) << voice;
        return static_cast<int>(Timer::framesIn(platform::soundMilliseconds(voice)));
    }

    /// The music's volume after each of the frames from the duel's start to a second past its
    /// caller's last word.
    std::vector<double> volumesOverTheCall(int callFrames) {
        std::vector<double> volumes;
        for (int frame = 1; frame <= callFrames + Timer::kFramesPerSecond; ++frame) {
            game.frames();
            volumes.push_back(musicVolume());
        }
        return volumes;
    }
};

TEST_F(CallOverMusic, TheMusicGivesWayWhileTheCallSpeaksAndThenComesBack) {
    EXPECT_EQ(music().at("asset"), "music.War3");
    const double level = musicVolume();
    EXPECT_EQ(level, Sounds::kNormalVolume);

    const int callFrames = beginDuel();
    ASSERT_GT(callFrames, 10);
    const std::vector<double> volumes = volumesOverTheCall(callFrames);
    // Two to four frames are 50 to 150 ms: each ramp changes the level on as many.
    int downSteps = 0;
    int upSteps = 0;
    for (size_t i = 0; i < volumes.size(); ++i) {
        SCOPED_TRACE(cat("after ", i + 1, " frames of ", callFrames));
        EXPECT_LE(volumes[i], level);
        const double before = i == 0 ? level : volumes[i - 1];
        if (volumes[i] < before) ++downSteps;
        if (volumes[i] > before) ++upSteps;
        if (i + 1 >= 4 && i + 1 <= static_cast<size_t>(callFrames)) {
            EXPECT_LE(decibels(volumes[i] / level), -9);
        }
    }
    EXPECT_THAT(downSteps, testing::AllOf(testing::Ge(2), testing::Le(4)));
    EXPECT_THAT(upSteps, testing::AllOf(testing::Ge(2), testing::Le(4)));
    EXPECT_EQ(volumes.back(), level) << "a second after the call";
}

TEST_F(CallOverMusic, MusicThatIsOffStaysOff) {
    // Music asked for while it is off plays silently until it starts again, whatever the setting
    // that comes meanwhile.
    Sounds::setBgmVol(0);
    Sounds::getStageBGM();
    Sounds::setBgmVol();
    ASSERT_EQ(music().at("asset"), "music.War3");
    EXPECT_EQ(musicVolume(), 0);
    const std::vector<double> volumes = volumesOverTheCall(beginDuel());
    EXPECT_THAT(volumes, testing::Each(0.0));
    playOut();
    until([] { return Main::zt == BattleIdle; }, 60);

    // Switched off in the battle's options, it stops.
    Sounds::getStageBGM();
    game.frames();
    EXPECT_EQ(musicVolume(), Sounds::kNormalVolume);
    tap("b_menu.option");
    tap("Option.bgm");
    EXPECT_TRUE(music().is_null());
}

}  // namespace
