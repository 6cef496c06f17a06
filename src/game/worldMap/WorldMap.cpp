/*
 * Moves a marker along a route in five phases that follow one another. f() runs once a frame and
 * times every phase but the walk by counting t_; during the walk, a timer started by setOut()
 * keeps the map centred and drops footprints. At a labelled frame f() stops the route and lets the
 * script wait for a click, until walkOn() plays it again.
 */
#include "game/worldMap/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/Game.h"
#include "game/PlotMC.h"
#include "game/Sounds.h"

namespace {

// The last value of the frame count in each phase.
constexpr int kWaitEnd = 50;
// t_ runs on from phase to phase, so a phase lasts the difference: 50 frames of rest, then 51 of
// zoom, which end at a scale of 1 + 51 * 0.05 = 3.55.
constexpr int kRestEnd = 100;
constexpr int kZoomEnd = 151;
constexpr int kMusicEnd = 240;
constexpr int kFadeEnd = 251;

constexpr double kZoomStep = 0.05;
constexpr double kFadeStep = 0.02;
constexpr int kTickMs = 20;
constexpr int kTicksPerFootprint = 10;

}  // namespace

WorldMap::WorldMap() : Clip("WorldMap"), MC(&clip("mc")) {
    PlotMC::zt = ScriptBusy;
    Sounds::f_sound("确定");
    Clip& background = Game::MC->clip("bg");
    background.show(1);
    background.add(this);

    MC->clip("jt").show(Game::nowStage);
    route_ = &MC->clip("jt.mc");
    route_->show(1);
    lastPrint_ = route_->child("mc").position();
    centreOnMarker(1);
    onFrame([this] { f(); });
}

void WorldMap::f() {
    switch (phase_) {
        case Waiting:
            if (++t_ == kWaitEnd) setOut();
            break;
        case Walking:
            // Testing playing() keeps a route that already stands at a stop from setting the
            // script's state again on each frame.
            if (route_->playing() && !route_->label().empty()) {
                route_->stop();
                PlotMC::zt = ScriptWaitClick;
            }
            break;
        case Resting:
            if (++t_ == kRestEnd) phase_ = Zooming;
            break;
        case Zooming:
            centreOnMarker(1 + (++t_ - kRestEnd) * kZoomStep);
            if (t_ == kZoomEnd) phase_ = Fading;
            break;
        case Fading: fade(); break;
    }
}

void WorldMap::setOut() {
    phase_ = Walking;
    route_->play();
    ticker_ = every(kTickMs, [this] { tick(); });
}

void WorldMap::tick() {
    centreOnMarker(1);
    if (route_->atLastFrame()) {
        phase_ = Resting;
        route_->stop();
        ticker_->cancel();
    } else if (ticks_++ % kTicksPerFootprint == 0 && route_->label().empty()) {
        dropFootprint();
    }
}

void WorldMap::dropFootprint() {
    const Point here = route_->child("mc").position();
    const Point stride = here - std::exchange(lastPrint_, here);
    const auto print = make<Clip>("Note");
    print->moveTo(here);
    print->rotation = std::atan2(stride.y, stride.x) * 180 / std::numbers::pi;
    route_->insert(print, 0);
}

void WorldMap::fade() {
    // The picture is gone after 50 of this phase's 100 frames; the script goes on only after the
    // last.
    alpha = std::max(0.0, alpha - kFadeStep);
    if (++t_ > kMusicEnd) Sounds::f_bgm("clear");
    if (t_ < kFadeEnd) return;
    PlotMC::finishAndStep();
    dismiss();
}

void WorldMap::centreOnMarker(double scale) {
    // The map scales about its own origin, so the marker's offset is scaled too: at scale 2, a
    // marker at (400, 300) needs the map 800 left of and 600 above the view's centre.
    const Point marker = MC->child("jt").position() + route_->child("mc").position();
    MC->scaleX = MC->scaleY = scale;
    MC->moveTo(platform::kView.centre() - marker * scale);
}
