// The frame scripts of assets/clips/units.json.

#include "game/clips/FrameScripts.h"
#include "game/rws/Rw.h"

namespace {

/// The body's sprite stays through all its frames, and so keeps its form and its look in water.
void passPoseOn(Clip& body) {
    body.child("mc").scaleX = 1;  // A unit stays turned for one pose only.
    body.clip("mc.mc.pose").show(body.frame());
}

void returnToIdle(Clip& motion) {
    for (Node* above = motion.parent(); above; above = above->parent()) {
        if (above->find("hp_mc")) return static_cast<Clip*>(above)->show(Rw::kIdlePose);
    }
}

/// The bar's filling stays through all its frames, and so keeps its length.
void passSideOn(Clip& bar) { bar.clip("mc").show(bar.frame()); }

}  // namespace

void defineBodyScripts() {
    Clip::defineScript("passPoseOn", passPoseOn);
    Clip::defineScript("returnToIdle", returnToIdle);
    Clip::defineScript("passSideOn", passSideOn);
}
