// How a unit looks and speaks on the map. Its clip is in assets/clips/units.json.

#include <algorithm>

#include "game/Game.h"
#include "game/rws/Cast.h"
#include "game/rws/Rw.h"
#include "game/script/TalkBox.h"

namespace {

constexpr int kWobbleTickMilliseconds = 30;
constexpr std::array kWobble{-10, -20, -30, -40, -30, -20, -10, 0, 10, 20, 30, 20, 10, 0};

}  // namespace

void Rw::f() {
    if (!onDisplay() || MC->label() != kIdlePose) return;
    Clip& breathing = MC->clip("mc.mc.pose.motion");
    // Only the idle pose is dimmed, so that a unit which has acted still fights back in colour.
    breathing.tint = haveAction ? Tint::multiply(0.62f, 0.62f, 0.72f) : Tint();
    if (zt == UnitAlive && !haveAction) {
        breathing.play();
    } else {
        breathing.show(1);
    }
}

void Rw::show_hp() {
    hpMC->child("mc").scaleX = t_hp > 0 ? std::clamp(1.0 * hp / t_hp, 0.0, 1.0) : 0;
}

int Rw::portraitFrame() const {
    return bianShen < 2 ? index + 1 : kCharacters + (index == cast::Dundun ? 1 : 2);
}

void Rw::showActed(bool acted) { MC->child("over").alpha = acted ? 1 : 0; }

void Rw::showForm() {
    // The leader has one form, but a look for each job.
    MC->clip("mc.mc").show(index == cast::kLeader ? job + 1 : bianShen);
    MC->clip("mc.mc.pose").show(MC->frame());
}

void Rw::showPose(std::string_view label, const Rw* opponent) {
    MC->show(label);
    MC->child("mc").scaleX = opponent && opponent->px < px ? -1 : 1;  // Figures face right.
}

void Rw::showDialogue(const std::vector<std::string>& lines) const {
    TalkBox(*Game::tf).show(*this, lines.at(randomBelow(std::ssize(lines))));
}

void Rw::f_miss() {
    if (wobble_) wobble_->cancel();
    wobble_ = every(kWobbleTickMilliseconds, [this, tick = size_t{0}]() mutable {
        MC->x = kWobble[tick];
        if (++tick == kWobble.size()) std::exchange(wobble_, nullptr)->cancel();
    });
}
