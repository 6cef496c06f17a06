#include "game/table/JobMC.h"

#include "game/Game.h"
#include "game/Sounds.h"
#include "game/Title.h"
#include "game/plots/Plot.h"
#include "game/rws/Joins.h"
#include "game/rws/Rw.h"
#include "game/table/QianYan.h"

namespace {

constexpr int kLeaderJobs = 5;

/// A campaign that starts at a later stage is given what the earlier ones would have earned.
constexpr int kMoneyPerStage = 20000;
constexpr int kStartingLevels[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};

Rw& addMember(int character, int level) {
    Rw& unit = *Rw::t_rw.emplace_back(Rw::create(character));
    unit.level = level;
    unit.setValue();
    return unit;
}

void buildRoster(int stagesWon) {
    const int level = kStartingLevels[stagesWon];
    Rw::t_rw.clear();
    addMember(cast::kLeader, level);
    for (const Join& join : kJoins) {
        if (join.stage > stagesWon) break;
        Rw& member = addMember(join.character, level);
        // The captive sits out the stage after her rescue.
        if (join.character == cast::Xingyao && join.stage == stagesWon) member.ztt = 0;
    }
}

void startCampaign() {
    const int stagesWon = Game::nowStage;
    buildRoster(stagesWon);
    Game::money = Game::kStartingMoney + kMoneyPerStage * stagesWon;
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
