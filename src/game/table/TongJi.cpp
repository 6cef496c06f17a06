#include "game/table/TongJi.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/plots/Plot.h"
#include "game/save/SlotFormat.h"
#include "game/table/Rw_list.h"

namespace {

using slot_format::Limits;

// The score. The base shrinks with each loss and each round, but not below 0.
constexpr long long kBase = 2000;
constexpr long long kPerLoss = 200;
constexpr long long kPerRound = 10;
constexpr long long kPerKill = 100;
constexpr long long kPerPlaceSpared = 500;
constexpr long long kPerBox = 200;

int boxesOpened(const Plot& plot) { return plot.t_box - static_cast<int>(plot.box.size()); }

/// Within the limits of a slot, so that the figures are saved as they are shown.
int within(long long value, Limits limits) {
    return static_cast<int>(std::clamp<long long>(value, limits.min, limits.max));
}

/// A slot may hold a battle in any round up to a billion, so the score is summed in 64 bits.
int stageScore(const Plot& plot) {
    const long long base = std::max(0LL, kBase - kPerLoss * Game::die - kPerRound * Main::round);
    const int placesSpared = plot.maxRw > 0 ? plot.maxRw - Rw_list::sendRw : 0;
    return within(
        base + kPerKill * Game::kill + kPerPlaceSpared * placesSpared + kPerBox * boxesOpened(plot),
        slot_format::kScore);
}

/// A total stops at its limit.
void add(int& total, int value, Limits limits = slot_format::kTotal) {
    total = within(static_cast<long long>(total) + value, limits);
}

void addToTotals() {
    add(Game::t_die, Game::die);
    add(Game::t_kill, Game::kill);
    add(Game::t_loaded, Game::sl->loadCount(Game::num));
    add(Game::t_round, Main::round);
    add(Game::t_score, Game::score, slot_format::kScore);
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
