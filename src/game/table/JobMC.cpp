#include "game/table/JobMC.h"

#include "game/Game.h"
#include "game/Sounds.h"
#include "game/Title.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/QianYan.h"

namespace {

constexpr int kLeaderJobs = 5;

struct Member {
    int character;
    int afterStage;
};

constexpr Member kStartingRoster[] = {{0, 0}, {5, 1}, {6, 2},  {7, 2}, {8, 2},  {1, 3},  {2, 3},
                                      {9, 5}, {3, 6}, {19, 7}, {4, 8}, {10, 9}, {11, 10}};
/// The captive of stage 10 sits out the stage after it.
constexpr int kConvalescent = 11;
constexpr int kStartingLevels[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};

void buildRoster(int stagesWon) {
    Rw::t_rw.clear();
    for (const Member& member : kStartingRoster) {
        if (member.afterStage > stagesWon) continue;
        const auto unit = Rw::create(member.character);
        if (member.character == kConvalescent && member.afterStage == stagesWon) unit->ztt = 0;
        unit->level = kStartingLevels[stagesWon];
        unit->setValue();
        Rw::t_rw.push_back(unit);
    }
}

void startCampaign() {
    const int stagesWon = Game::nowStage;
    buildRoster(stagesWon);
    Game::money = 10000 + 20000 * stagesWon;
    Plot::em_rcq = stagesWon;
    if (stagesWon > 0) return Game::switchTo(SceneCamp);
    Game::qianyan = make<QianYan>();
    Game::nowStage = Game::gameStage = 1;
}

}  // namespace

JobMC::JobMC() : Clip("JobMC") {
    moveTo({100, 50});
    highlight(Rw::leaderJob);
    Game::STAGE->add(this);
    // On the window, whose backdrop covers the view: the click that opened it is not for it.
    onRelease(*this, [this] { mouseUp(); });
}

void JobMC::mouseUp() {
    if (child("back").pointerOnShape()) {
        make<Title>();
        Sounds::f_sound("关闭");
        return dismiss();
    }
    for (int job = 0; job < kLeaderJobs; ++job) {
        if (child(cat("b", job)).pointerOnShape()) pick(job);
    }
    if (child("ok").pointerOnShape()) {
        Sounds::f_sound("确定");
        startCampaign();
        dismiss();
    }
}

void JobMC::pick(int job) {
    highlight(job);
    clip(cat("j", job)).playFrom(2);
    Rw::leaderJob = job;
    Sounds::f_sound(Rw::jobName[job]);
}

void JobMC::highlight(int picked) {
    constexpr double kFaint = 0.1;
    for (int job = 0; job < kLeaderJobs; ++job) {
        child(cat("b", job)).alpha = job == picked ? 1 : kFaint;
    }
}
