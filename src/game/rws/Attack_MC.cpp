/*
 * Plays one weapon's animation over the map and takes it down after its last frame. Both public
 * constructors lead to the private one, which joins `Main::js`, starts at the striker's cell and
 * hooks `f` to the frame. From then on `f` asks `endIfOver`, and while that says no, `followLabel`
 * jumps the host to the aim once the animation reaches its "change" label.
 */
#include "game/rws/Attack_MC.h"

#include "game/Main.h"
#include "game/effect/Effects.h"
#include "game/rws/Rw.h"

namespace {

constexpr int kPlainBlow = 2;

void restore(Rw& unit) {
    unit.alpha = 1;
    Main::showManZt(unit);
}

}  // namespace

Attack_MC::Attack_MC(Rw& striker, Rw& target, int animation, bool lands)
    : Attack_MC(striker, &target, target.cell(), animation, lands) {}

Attack_MC::Attack_MC(Rw& striker, std::optional<Cell> burstCentre, int animation, bool lands)
    : Attack_MC(striker, nullptr, burstCentre.value_or(striker.cell()), animation, lands) {}

Attack_MC::Attack_MC(Rw& striker, Rw* target, Cell aim, int animation, bool lands)
    : Clip("Attack_MC", 0),
      mc1(&striker),
      mc2(target),
      lands(lands),
      from(Main::centre(striker.cell())),
      to(Main::centre(aim)) {
    ignoresPointer = true;
    Main::js->add(this);
    moveTo(from);
    show(animation);
    // No weapon has that number, but an edited save may.
    if (!find("mc")) show(kPlainBlow);
    followLabel();
    onFrame([this] { f(); });
}

Attack_MC::~Attack_MC() { hideLightning(); }

void Attack_MC::f() {
    if (!endIfOver()) followLabel();
}

bool Attack_MC::endIfOver() {
    // After the end there is no parent any more, so asking again answers true without restoring
    // the fighters twice.
    if (!parent()) return true;
    Clip& animation = clip("mc");
    if (!animation.atLastFrame()) return false;
    if (restoresStriker) restore(*mc1);
    if (mc2) restore(*mc2);
    animation.stop();
    hideLightning();
    dismiss();
    return true;
}

void Attack_MC::followLabel() {
    if (clip("mc").label() == "change") moveTo(to);
}

void Attack_MC::showLightning() {
    if (!lightning_) lightning_ = make<HJ>("闪电");
}

void Attack_MC::hideLightning() { drop(lightning_); }
