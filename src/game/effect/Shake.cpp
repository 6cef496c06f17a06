#include "game/effect/Shake.h"

#include "game/Game.h"
#include "game/Main.h"

namespace {

constexpr std::array kOffsets{20, -10, 10};
constexpr Color kBlood = 0x990000;

}  // namespace

void Shake::ofBlast() { make<Shake>(20, *Game::MC, colors::kWhite); }

void Shake::ofBlow(bool critical) {
    make<Shake>(50, critical ? *Game::MC : *Main::map, critical ? colors::kWhite : kBlood);
}

Shake::Shake(int tickMilliseconds, Node& flashed, Color flash)
    : camera_(Main::MC), flashed_(&flashed) {
    if (running_) running_->settle();  // Or its flash would be taken for the plain colours.
    running_ = this;
    plain_ = std::exchange(flashed.tint, Tint::solid(flash));
    displace(kOffsets.front());
    every(tickMilliseconds, [this] { tick(); });
}

void Shake::displace(double offset) {
    // A camera that was centred anew in mid-shake has a new place of rest.
    if (camera_->y != rest_ + offset_) rest_ = camera_->y;
    offset_ = offset;
    camera_->y = rest_ + offset;
}

void Shake::tick() {
    if (++ticks_ == kOffsets.size()) return settle();
    flashed_->tint = plain_;
    displace(kOffsets[ticks_]);
}

void Shake::settle() {
    flashed_->tint = plain_;
    displace(0);
    dismiss();
    running_ = nullptr;
}
