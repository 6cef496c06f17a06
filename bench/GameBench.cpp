/*
 * Plays long stretches of the game without a window and reports times, memory and drawing costs. A
 * scenario builds its own Scenario, brings the game to a known state and then drives it through
 * fightRounds or runThroughCampaign, whose callback takes the measurements between steps. The
 * figures go back by value, so that apart can carry them out of the child process that played
 * them.
 */
#include <GLES2/gl2.h>

#include <fstream>

#include "Apart.h"
#include "GameTest.h"
#include "game/SL.h"
#include "game/battle/Tactics.h"
#include "hosts/headless/Offscreen.h"

namespace {

// The second number in statm is the resident size in pages: 25,000 pages of 4096 bytes give 102.4.
// If the file cannot be read, the result is 0.
double residentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

void keepLargest(double& largest, double value) { largest = std::max(largest, value); }

/// The tests' way of playing, outside a test.
class Scenario : GameTest {
public:
    /// Up to the pixels of the first frame, the graphics context included.
    static Figures start() {
        // Empty at first, so that building the fixture falls inside the timed work.
        std::optional<Scenario> scenario;
        return {{"first_frame_ms", millisecondsOf([&] {
                     scenario.emplace().game.frames();
                     scenario->draw();
                     glFinish();
                 })}};
    }

    static Figures stageTenLogic() {
        Scenario s;
        s.openStageTen();
        const double enemies = Main::mc_arr.size();
        int frames = 0;
        // From one frame to the next while the AI acts: its work and a little of the harness's.
        double slowestAiFrame = 0;
        auto last = std::chrono::steady_clock::now();
        Game::ROOT->onFrame([&] {
            ++frames;
            const auto now = std::chrono::steady_clock::now();
            if (Main::AI) {
                keepLargest(slowestAiFrame,
                            std::chrono::duration<double, std::milli>(now - last).count());
            }
            // Updated on frames without the AI too, so that its first frame is measured from the
            // one just before and not from its last turn.
            last = now;
        });
        const double spent = millisecondsOf([&] { s.fightRounds([] {}); });
        // At 30 frames a second, for example, 1800 frames would be 60,000 ms, one game minute;
        // played in 500 ms, that is 120 times real time.
        const double played = frames * 1000.0 / Timer::kFramesPerSecond;
        return {{"enemies", enemies},
                {"game_minutes", played / 60000},
                {"times_real_time", played / spent},
                {"slowest_ai_frame_ms", slowestAiFrame}};
    }

    static Figures stageTenDecisions() {
        Scenario s;
        s.openStageTen();
        double slowest = 0;
        s.fightRounds([&] {
            // Decisions are timed only while the game waits for the player, for the units of both
            // sides.
            if (!playersMove()) return;
            for (const auto& unit : Main::everyone()) {
                // The better of two, so that the machine's own pauses are not counted.
                const auto decide = [&] { Tactics(*unit, unit->zu_name).decide(); };
                keepLargest(slowest, std::min(millisecondsOf(decide), millisecondsOf(decide)));
            }
        });
        return {{"slowest_decision_ms", slowest}};
    }

    static Figures stageTenDrawing() {
        Scenario s;
        s.openStageTen();
        double most = 0;
        int step = 0;
        s.fightRounds([&] {
            // One step in 37 is drawn, the first being step 37, so the result is the largest of a
            // sample and not of the whole fight.
            if (++step % 37 == 0) keepLargest(most, s.draw().drawCalls());
        });
        return {{"most_draw_calls", most}};
    }

    static Figures saving() {
        Scenario s;
        s.openStageTen();
        double slowest = 0;
        for (int write = 0; write < 24; ++write) {
            // The slots run from 1 to 8 and round again: write 7 goes to slot 8, write 8 to slot
            // 1. The 24 writes thus fill each slot three times.
            keepLargest(slowest, millisecondsOf([write] { Game::sl->saveTo(write % 8 + 1); }));
        }
        return {{"slowest_save_ms", slowest}, {"store_kB", s.store.texts["slg"].size() / 1e3}};
    }

    static Figures memory() {
        Scenario s;
        Figures figures;
        for (const char* campaign : {"first", "second", "third"}) {
            // The campaigns share one process, so a peak that climbs from the first to the third
            // shows memory that is still held.
            double& peak = figures[cat(campaign, "_campaign_MB")];
            s.runThroughCampaign([&] { keepLargest(peak, residentMegabytes()); });
        }
        return figures;
    }

    /// A scene's entry is the frame that builds it, and decoding and sending its first picture.
    static Figures scenes() {
        Scenario s;
        // An untimed first picture, whose one-off costs would otherwise count towards the first
        // scene entry.
        s.draw();
        double slowest = 0;
        double textures = 0;
        const auto timeSwitch = [&] {
            // A pending switch is carried out by the next frame, so the frame run below is the one
            // that builds the scene.
            if (!Game::turn) return;
            keepLargest(slowest, millisecondsOf([&] {
                            s.game.frames();
                            keepLargest(textures, s.draw().textureBytes() / 1e6);
                        }));
            // Outside the measurement: it waits for the drawing still under way, which could
            // otherwise slow the next entry timed.
            glFinish();
        };
        Figures figures;
        for (const char* campaign : {"first", "second"}) {
            s.runThroughCampaign(timeSwitch);
            // The maximum is not reset between campaigns, so the second figure is never below the
            // first.
            figures[cat(campaign, "_textures_MB")] = textures;
        }
        figures["slowest_entry_ms"] = slowest;
        return figures;
    }

private:
    // GoogleTest leaves this pure virtual; the empty body lets a scenario be constructed without a
    // test runner.
    void TestBody() override {}

    platform::Renderer& draw() {
        if (!game.offscreen()) platform::fail("there are no usable graphics");
        return game.offscreen()->draw();
    }

    /// With every enemy on the march, and a party that outlasts them without thinning them fast.
    void openStageTen() {
        toBattle(10);
        for (const auto& unit : Main::everyone()) {
            unit->ai_move = AiMove;
            // The raise comes before setValue, which can only take account of what is already
            // there.
            unit->heihua += unit->zu_name == SidePlayer ? 100 : 10;
            unit->setValue();
        }
    }

    // Plays on until the ninth round has begun, giving the player's side to autoBattle whenever it
    // is to move. The callback runs first in a step, so it sees the battle before autoBattle acts,
    // and it also runs in the step that ends the fight.
    void fightRounds(const std::function<void()>& atEachStep) {
        constexpr int kRounds = 8;
        proceedUntil(
            [&] {
                atEachStep();
                if (Main::round > kRounds) return true;
                if (playersMove()) {
                    autoBattle();
                }
                return false;
            },
            1'000'000);
    }

    /// Opens every stage and wins it with the debug control, then goes back to the title.
    void runThroughCampaign(const std::function<void()>& atEachStep) {
        // The callback goes before the condition, so timeSwitch can complete a pending switch and
        // the condition then sees the new scene.
        const auto playUntil = [&](bool (*condition)()) {
            proceedUntil([&] {
                atEachStep();
                return condition();
            });
        };
        newGame();
        while (true) {
            playUntil(playersMove);
            tap("b_menu.win");
            playUntil([] { return Game::zt == SceneCamp && !Game::turn; });
            // These frames run without the callback.
            game.frames(12);
            if (Game::nowStage == 12) break;
            game.click(Driver::centreOf(Game::MC->child("ok")));
        }
        Game::switchTo(SceneTitle);
        // Waits for the title to be entered, so that the callback sees this switch too and the
        // next campaign starts from a finished one.
        playUntil([] { return !Game::turn; });
    }
};

// One iteration is enough, as a run plays a whole scenario and a further one would overwrite the
// counters. Real time is used because the work is done in the child, while the parent mostly
// waits.
#define SCENARIO(name)                             \
    BENCHMARK_CAPTURE(apart, name, Scenario::name) \
        ->Iterations(1)                            \
        ->UseRealTime()                            \
        ->Unit(benchmark::kMillisecond)

SCENARIO(start);
SCENARIO(scenes);
SCENARIO(memory);
SCENARIO(saving);
SCENARIO(stageTenLogic);
SCENARIO(stageTenDecisions);
SCENARIO(stageTenDrawing);

}  // namespace
