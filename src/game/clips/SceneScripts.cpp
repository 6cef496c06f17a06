// The frame scripts of the story scenes and the talk boxes.

#include "game/Common.h"
#include "game/PlotMC.h"
#include "game/clips/FrameScripts.h"

namespace {

/// The next-mark shows only while a click would go on, and the emblem stands in for the portrait.
void talkBox(Clip& box) {
    box.onFrame([&box] {
        box.child("next").visible = PlotMC::zt == ScriptWaitClick;
        box.child("emblem").visible = box.child("pic").alpha == 0;
    });
}

/// The child `mc` plays four times, each at another place and with its next picture.
void pictureBurst(Clip& burst) {
    static constexpr Point kPlaces[] = {{300, 150}, {200, 100}, {400, 200}, {400, 100}};
    auto step = [&burst, count = 0]() mutable {
        Clip& flash = burst.clip("mc");
        if (flash.frame() != 1) return;
        if (++count > std::ssize(kPlaces)) {
            flash.stop();
            burst.stopListening();
            return;
        }
        flash.playFrom(2);
        flash.clip("mc").show(count);
        flash.moveTo(kPlaces[count - 1]);
    };
    step();  // By the first frame handler the child may have left its first frame.
    burst.onFrame(step);
}

/// Every second frame, a random one of its pictures in a random one of its poses.
void pictureFlicker(Clip& flicker) {
    constexpr int kPoses = 8;
    constexpr int kPictures = 25;
    flicker.stop();
    flicker.stopListening();  // Its first frame is one of the poses, and brings us here again.
    flicker.onFrame([&flicker, frames = 0]() mutable {
        if (++frames % 2 != 0) return;
        flicker.show(randomBelow(kPoses) + 1);
        flicker.clip("mc.mc").show(randomBelow(kPictures) + 1);
    });
}

}  // namespace

void defineSceneScripts() {
    Clip::defineScript("talkBox", talkBox);
    Clip::defineScript("holdScript", [](Clip&) { PlotMC::zt = ScriptBusy; });
    Clip::defineScript("resumeScript", [](Clip&) { PlotMC::zt = ScriptWaitClick; });
    Clip::defineScript("pictureBurst", pictureBurst);
    Clip::defineScript("pictureFlicker", pictureFlicker);
}
