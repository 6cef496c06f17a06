// When scripts start and end.

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/script/PartyPlacement.h"
#include "game/worldMap/WorldMap.h"

namespace {

/// The one of three that belongs to the mode in play.
template <class T>
T& byMode(T& story, T& sideStage, T& smallBattle) {
    return !Game::fb ? story : Game::xzc ? smallBattle : sideStage;
}

// Each marks a script as played, and answers whether it was still to play.

bool markRound(const Plot& plot) {
    auto& marks = byMode(Plot::round_done, Plot::FB_round_done, Plot::XZC_round_done);
    return marks.at(plot.index).insert(Main::round).second;
}

bool markEvent(const Plot& plot) {
    auto& marks = byMode(Plot::aim_done, Plot::FB_aim_done, Plot::XZC_aim_done);
    return marks.at(plot.index).insert(Plot::aim).second;
}

Ref<Plot> takePlot() {
    if (Game::sl->loaded) return std::exchange(SL::_plot, nullptr);
    Plot::aim = Plot::NoEvent;
    Plot::re = {};
    Plot::shuode.clear();
    return PlotMC::createPlot();
}

}  // namespace

PlotMC::PlotMC()
    : _plot(takePlot()),
      inBattle_(Game::zt == SceneBattle),
      tf(Game::MC->clip("tf")),
      round_(Main::round) {
    zt = ScriptCheck;
    n = -1;
    b_zdqdh = false;
    tf.hide();
    Game::gameStageName = _plot->plotName;
    onFrame(*Game::MC, [this] { f(); });
    onRelease(*Game::MC, [this] { mouseUp(); });
}

Ref<Plot> PlotMC::createPlot() {
    const char* kind = !Game::fb ? "Plot" : Game::xzc ? "XZC_Plot" : "FB_Plot";
    return Plot::create(cat("plots.", kind, Game::gameStage));
}

void PlotMC::finishAndStep() {
    ++n;
    zt = ScriptWaitClick;
}

void PlotMC::dismiss() {
    // The stage stays readable, but none of the ops that it or we started may go on.
    _plot->stopListening();
    drop(placement_);
    drop(worldMap_);
    drop(cue_);
    Object::dismiss();
}

void PlotMC::f() {
    if (zt == ScriptChoice) tf.highlightChoice();
    if (inBattle_ && std::exchange(round_, Main::round) != Main::round) zt = ScriptCheck;

    if (zt == ScriptCheck) {
        check();
    } else if (readyForEvent()) {
        checkEvent();
    }

    if (inBattle_ && stageIsOver()) {
        endStage();
    } else if (zt == ScriptWaitClick && n >= std::ssize(_plot->tt)) {
        endScript();
    }
    showCue();
}

void PlotMC::mouseUp() {
    // A click in the very frame after a curtain must not pick a unit before the round's script.
    if (zt == ScriptCheck) return check();
    if (zt == ScriptChoice) {
        if (const auto choice = tf.pointedChoice()) choose(*choice);
    }
    showPlot();
}

void PlotMC::check() {
    if (!inBattle_) {
        startScene();
    } else if (!Main::gd && Main::zt >= BattleBusy) {
        checkRound();
    }
}

void PlotMC::startScene() {
    Game::zt == SceneStoryBefore ? _plot->beforePlot() : _plot->afterPlot();
    zt = ScriptWaitClick;
    const Script& lines = _plot->tt;
    if (lines.empty() || std::holds_alternative<script::Background>(lines.front())) showPlot();
}

void PlotMC::checkRound() {
    if (markRound(*_plot)) _plot->mainPlot();
    if (_plot->tt.empty()) {
        zt = ScriptIdle;
        Main::zt = BattleIdle;
        return;
    }
    Main::zt = BattleBusy;
    zt = ScriptWaitClick;
    showPlot();
}

bool PlotMC::readyForEvent() const {
    if (!inBattle_ || zt != ScriptIdle || Main::gd) return false;
    // Idle with a walk on record means that the walk is about to be undone.
    if (Main::zt == BattleIdle) return Main::moveZt == 0;
    return Main::zt == BattleConfirmed && b_zdqdh;
}

void PlotMC::checkEvent() {
    if (!_plot->f_aim() || !markEvent(*_plot)) return;
    Main::s_map->showMan();
    if (Main::AI) Main::timer->stop();
    fightWaits_ = std::exchange(Main::zt, BattleBusy) == BattleConfirmed;
    zt = ScriptWaitClick;
    _plot->aimPlot();
    showPlot();
}

void PlotMC::choose(int choice) {
    select = choice;
    zt = ScriptWaitClick;
    n = -1;
    _plot->tt.clear();
    _plot->f_aim();
    markEvent(*_plot);
    tf.clearChoices();
    Sounds::f_sound("确定");
}

void PlotMC::endScript() {
    clearScript();
    if (!inBattle_) {
        Game::switchTo(Game::zt == SceneStoryBefore ? SceneBattle : SceneCamp);
        Game::plotMC = nullptr;
        dismiss();
    } else if (std::exchange(fightWaits_, false)) {
        // Not idle for a moment: that would undo the attacker's walk, or run the next AI unit.
        Main::zt = BattleConfirmed;
    } else {
        if (Main::AI) Main::timer->start();
        Main::zt = BattleIdle;
    }
}

void PlotMC::clearScript() {
    zt = ScriptIdle;
    n = -1;
    _plot->tt.clear();
    tf.hide();
}

void PlotMC::showCue() {
    const bool wanted = zt == ScriptWaitClick && !tf.shown();
    if (wanted && !cue_) {
        cue_ = make<Clip>("ClickCue");
        Game::MC->add(cue_);
    } else if (!wanted) {
        drop(cue_);
    }
}

const ScriptLine* PlotMC::currentLine() const {
    return n >= 0 && n < std::ssize(_plot->tt) ? &_plot->tt[n] : nullptr;
}

bool PlotMC::standsOn(std::string_view token) const {
    const ScriptLine* line = currentLine();
    return zt == ScriptWaitClick && line && script::isToken(*line, token);
}
