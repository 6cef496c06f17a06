/*
 * Lets the player put the party on the map one unit at a time. The length of Main::p_arr is the
 * progress: it picks the next unit from sp_arr, and takeNext, follow and putDown repeat until both
 * are equally long. Then a question opens, and readAnswer either starts over or has bringIn play
 * the entrance and call done_.
 */
#include "game/script/PartyPlacement.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/DingWei.h"

namespace {

constexpr int kEntranceMs = 300;
constexpr double kRefusedAlpha = 0.45;

bool canPutDown(const Rw& unit) {
    return Plot::canStand(unit, Main::pointerCell()) && !Main::s_map->pointerOnShape();
}

}  // namespace

PartyPlacement::PartyPlacement(platform::Action done) : done_(std::move(done)) {
    onFrame([this] { follow(); });
    onRelease(*Game::MC, [this] { click(); });
    start();
}

void PartyPlacement::start() {
    layer_ = make<Node>();
    Main::MC->add(layer_);
    Main::p_arr.clear();
    takeNext();
}

void PartyPlacement::takeNext() {
    carried_ = Rw::findIn(Rw::t_rw, Main::sp_arr.at(Main::p_arr.size()));
    Plot::enlist(*carried_, SidePlayer);
    layer_->add(carried_);
    carried_->show_hp();
    Main::showGlowFilter(*carried_);
    Main::showManZt(*carried_);
    follow();
}

void PartyPlacement::follow() {
    if (!carried_) return;
    carried_->moveTo(Main::corner(Main::pointerCell()));
    carried_->alpha = canPutDown(*carried_) ? 1 : kRefusedAlpha;
}

void PartyPlacement::click() {
    if (question_) {
        readAnswer();
    } else if (Main::zt == BattleDrag) {
        // This release only ends a drag of the map and must not put a unit down.
        Main::zt = BattleBusy;
    } else if (Main::zt == BattleBusy && canPutDown(*carried_)) {
        putDown();
    }
}

void PartyPlacement::putDown() {
    // The pointer may have moved since the last frame, so the unit is brought to it first.
    follow();
    const Cell cell = Main::pointerCell();
    carried_->setCell(cell);
    Main::setOccupant(cell, SidePlayer);
    if (Main::p_arr.size() < Main::sp_arr.size()) return takeNext();
    carried_ = nullptr;
    question_ = make<DingWei>();
}

void PartyPlacement::readAnswer() {
    // The map can still be dragged behind the question.
    if (Main::zt == BattleDrag) Main::zt = BattleBusy;
    if (question_->s == DingWei::Open) return;
    layer_->removeChildren();
    layer_->dismiss();
    if (std::exchange(question_, nullptr)->s == DingWei::Accept) return bringIn();
    // Their cells are freed before start, which empties p_arr.
    for (const auto& unit : Main::p_arr) Main::setOccupant(unit->cell(), SideNone);
    start();
}

void PartyPlacement::bringIn() {
    stopListening();
    PlotMC::zt = ScriptBusy;
    // One unit per tick, then one more tick to finish: a party of three takes four.
    every(kEntranceMs, [this, next = size_t{0}]() mutable {
        if (next < Main::p_arr.size()) return Plot::showEntrance(SidePlayer, next++);
        Main::s_map->showMan();
        stopListening();
        done_();
    });
}
