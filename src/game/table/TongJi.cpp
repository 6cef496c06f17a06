#include "game/table/TongJi.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/plots/Plot.h"
#include "game/table/Rw_list.h"

namespace {

// The score. The base shrinks with each loss and each round, but not below 0.
constexpr int kBase = 2000;
constexpr int kPerLoss = 200;
constexpr int kPerRound = 10;
constexpr int kPerKill = 100;
constexpr int kPerPlaceSpared = 500;
constexpr int kPerBox = 200;

int boxesOpened(const Plot& plot) { return plot.t_box - static_cast<int>(plot.box.size()); }

int stageScore(const Plot& plot) {
    const int base = std::max(0, kBase - kPerLoss * Game::die - kPerRound * Main::round);
    const int placesSpared = plot.maxRw > 0 ? plot.maxRw - Rw_list::sendRw : 0;
    return base + kPerKill * Game::kill + kPerPlaceSpared * placesSpared +
           kPerBox * boxesOpened(plot);
}

void addToTotals() {
    Game::t_die += Game::die;
    Game::t_kill += Game::kill;
    Game::t_loaded += Game::sl->loadCount(Game::num);
    Game::t_round += Main::round;
    Game::t_score += Game::score;
}

}  // namespace

TongJi::TongJi() : Clip("TongJi") {
    moveTo({275, 75});
    Game::STAGE->add(this);
    child("submit").visible = !Game::AND;
    Sounds::f_sound("确定");

    const Plot& plot = Main::plot();
    Game::score = stageScore(plot);
    addToTotals();
    field("r").text = cat(Main::round);
    field("k").text = cat(Game::kill);
    field("d").text = cat(Game::die);
    field("j").text = plot.maxRw > 0 ? cat(Rw_list::sendRw, "/", plot.maxRw) : "-/-";
    field("b").text = cat(boxesOpened(plot), "/", plot.t_box);
    field("s").text = cat(Game::score);
    field("ts").text = cat(Game::t_score);

    onRelease(child("submit"), [] { Game::submitScore(); });
    onRelease(child("ok"), [this] {
        dismiss();
        PlotMC::finishAndStep();
        Sounds::f_sound("确定");
    });
}
