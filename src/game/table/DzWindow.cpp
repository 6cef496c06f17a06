/*
 * Shows the forecast of one attack and turns the player's answer into the fight. The constructor
 * fills in both sides through `refresh` and then lets `offerChoices` decide between a timed
 * confirmation and buttons, whose releases reach `mouseUp`. A change of response goes through
 * `respond`, which redraws the forecast, so the units already hold the chosen response and weapon
 * when `f_ok` commits them. `f_ok` either goes straight to `strike` or first waits, off the
 * display, for a scripted talk to finish.
 */
#include "game/table/DzWindow.h"

#include <algorithm>

#include "game/BeatMC.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/effect/Arrow.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/ShowInfo.h"
#include "game/table/Window.h"

namespace {

constexpr int kAutoConfirmMs = 2000;
constexpr double kBehindWeapons = 0.15;  ///< Its edges stick out from under the weapon window.
constexpr double kSingleChoiceHeight = 50;
constexpr std::array kResponseNames{"无", "反击", "闪避", "防御"};  // By Response.

bool isPlayers(const Rw& unit) { return Main::occupant(unit.cell()) == SidePlayer; }

// A party names either a whole side, matched against `zu_name`, or a single character, matched
// against `index`.
bool fits(const ZdqdhPair::value_type& party, const Rw& unit) {
    const auto* side = std::get_if<SideCode>(&party);
    return side ? *side == unit.zu_name : std::get<int>(party) == unit.index;
}

}  // namespace

DzWindow::DzWindow(Rw& attacker, Rw& defender)
    : Clip("DzWindow"),
      attacker_(&attacker),
      defender_(&defender),
      barWidth_(child("hp_mc1.mc").width()) {
    if (Arrow::zt == TutorialTarget) Arrow::zt = TutorialAttackOk;
    moveTo({150, 50});
    refresh();
    Game::MC->add(this);
    offerChoices();
}

void DzWindow::offerChoices() {
    // Without a unit of the player's in the fight there is nobody to ask, so the forecast confirms
    // itself after 2000 ms. `Main::AI` has the same effect only in the player's own phase: when a
    // foe strikes a player's unit, the response buttons appear even with it on.
    const bool playerPhase = Main::turn == SidePlayer;
    const bool automatic =
        (!isPlayers(*attacker_) && !isPlayers(*defender_)) || (playerPhase && Main::AI);
    child("list").visible = child("b_ok").visible = !automatic;
    child("back").visible = !automatic && playerPhase;
    for (const char* response : {"b_wp", "b_hb", "b_fy"}) {
        child(response).visible = !automatic && !playerPhase;
    }
    if (playerPhase) child("list").setHeight(kSingleChoiceHeight);

    if (automatic) {
        after(kAutoConfirmMs, [this] { f_ok(); });
    } else {
        onRelease(*Game::MC, [this] { mouseUp(); });
    }
}

// The duel rolls against the hit chances that `getMzl` leaves behind here.
void DzWindow::refresh() {
    showSide(*attacker_, "1");
    field("s1").text = "攻击";
    field("w1").text = ShowInfo::markedName(attacker_->weapon());
    field("m1").text = cat("命中 ", attacker_->getMzl(*defender_), "%");

    // Only a counter uses the defender's weapon and hit chance. For another response the weapon
    // choice is reset to -1, which `mouseUp` later reads as "no weapon picked".
    const bool counters = defender_->fanji == Response::Counter;
    if (!counters) defender_->now_w = -1;
    showSide(*defender_, "2");
    field("s2").text = kResponseNames[static_cast<size_t>(defender_->fanji)];
    field("w2").text = counters ? ShowInfo::markedName(defender_->weapon()) : "--";
    field("m2").text = counters ? cat("命中 ", defender_->getMzl(*attacker_), "%") : "--";
}

void DzWindow::showSide(const Rw& unit, std::string_view side) {
    clip(cat("pic", side)).show(unit.portraitFrame());
    field(cat("id", side)).text = unit.id;
    field(cat("l", side)).text = cat("Lv ", unit.level);
    field(cat("d", side)).text = cat("斗气 ", unit.dq);
    ShowInfo::showGauges(*this, unit, barWidth_, side);
}

void DzWindow::mouseUp() {
    // While the weapon window is up, releases belong to it. The first release handled here after
    // it has gone restores this panel and takes the result: a picked weapon means a counter, and
    // with `now_w` still -1 the earlier response stands.
    if (counterPick_) {
        if (counterPick_->onDisplay()) return;
        counterPick_ = nullptr;
        alpha = 1;
        Main::zt = BattleForecast;
        respond(defender_->now_w != -1 ? Response::Counter : defender_->fanji);
    } else if (child("back").pointerInBox()) {
        Main::zt = BattleBusy;
        make<Window>(*attacker_);
        dismiss();
    } else if (child("b_ok").pointerInBox()) {
        f_ok();
    } else if (child("b_wp").pointerInBox()) {
        counterPick_ = make<Window>(*defender_);
        alpha = kBehindWeapons;
        Main::zt = BattleCounterPick;
    } else if (child("b_hb").pointerInBox()) {
        respond(Response::Evade);
    } else if (child("b_fy").pointerInBox()) {
        respond(Response::Guard);
    }
}

void DzWindow::respond(Response response) {
    defender_->fanji = response;
    refresh();
}

void DzWindow::f_ok() {
    Main::zt = BattleConfirmed;
    // Both costs are paid here, once, before any talk. The defender pays only when it counters.
    attacker_->sub_ammo_mp();
    // A unit that was holding its place starts to move once it has been attacked.
    if (defender_->ai_move == AiHold) defender_->ai_move = AiMove;
    if (defender_->fanji == Response::Counter) defender_->sub_ammo_mp();

    // Pairs are ordered, so the two units are tried both ways round; the second search runs only
    // when the first finds nothing.
    PlotMC::b_zdqdh = f_zdqdh(*attacker_, *defender_) || f_zdqdh(*defender_, *attacker_);
    if (!PlotMC::b_zdqdh) return strike();

    // On the scene clip this runs right after the script player, which must see the wait first.
    dismiss();
    livesWith(*Game::MC);
    onFrame(*Game::MC, [this] { ff_zdqdh(); });
}

bool DzWindow::f_zdqdh(const Rw& first, const Rw& second) {
    const auto& pairs = Main::plot().zdqdh;
    return std::any_of(pairs.begin(), pairs.end(), [&](const ZdqdhPair& pair) {
        return fits(pair[0], first) && fits(pair[1], second);
    });
}

void DzWindow::ff_zdqdh() {
    // Runs each frame. Both conditions must hold, so the strike waits until the battle scene is
    // current and the script is idle.
    if (Game::zt == SceneBattle && PlotMC::zt == ScriptIdle) strike();
}

void DzWindow::strike() {
    Main::zt = BattleStrike;
    make<BeatMC>(*attacker_, *defender_);
    dismiss();
}
