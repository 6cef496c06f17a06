/*
 * Shows the side stages that the campaign has opened and lets the player enter one. Each mouse
 * release goes to choose or answerPanel, depending on whether a place's panel is open. Entering
 * saves the camp, marks the side stage as the one in play and leaves the change of scene to the
 * curtain.
 */
#include "game/FB.h"

#include "game/Game.h"
#include "game/Gd.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/plots/Plot.h"

namespace {

/// The places without a side stage stay locked.
struct Slot {
    int number;
    // Compared with Game::nowStage; 0 is open from the start.
    int opensAfterStage;
    std::string_view picture;
};

constexpr Slot kSlots[] = {
    {1, 1, "maps.FB_Map1"},
    {2, 4, "maps.FB_Map2_0"},
    {3, 7, "maps.FB_Map3"},
    {4, 10, "maps.FB_Map4_0"},
    {Plot::kWaveChallenge, 0, "maps.FB_Map11"},
};

bool isOpen(const Slot& slot) { return Game::nowStage >= slot.opensAfterStage; }
bool lacksTicket(int slot) { return slot == Plot::kWaveChallenge && Plot::em_rcq < 1; }

}  // namespace

FB::FB() : Clip("FB") {
    Game::ROOT->add(this);
    f_show();
    showPanel(Choosing);
    onRelease(*this, [this] { mouseUp(); });
}

void FB::f_show() {
    for (const Slot& slot : kSlots) {
        if (!isOpen(slot)) continue;
        const Node& place = child(cat("m", slot.number));
        place.child("lock").alpha = 0;
        Node& holder = place.child("mc");
        const auto map = make<Picture>(slot.picture);
        // Puts the picture's centre on the holder's: with centres at 50 and 20, it moves to 30.
        map->moveTo(holder.window->centre() - map->bounds().centre());
        holder.add(map);
    }
}

void FB::mouseUp() { zt == Choosing ? choose() : answerPanel(); }

void FB::choose() {
    if (child("back").pointerInBox()) return dismiss();
    for (const Slot& slot : kSlots) {
        if (!isOpen(slot) || !child(cat("m", slot.number)).pointerInBox()) continue;
        s = slot.number;
        showPanel(PanelOpen);
        // Must follow showPanel, which brings up the frame holding the fields to be filled.
        return showRCQ();
    }
}

void FB::answerPanel() {
    // A release outside the panel closes it; one inside but off the button changes nothing.
    if (!child("tips").pointerInBox()) return showPanel(Choosing);
    if (child("tips.ok").pointerInBox() && !lacksTicket(s)) enter();
}

void FB::showPanel(State state) {
    zt = state;
    // Frame 1 is for no choice, so slot 3 is on frame 4.
    clip("tips").show(zt == PanelOpen ? s + 1 : 1);
    child("shade").visible = zt == PanelOpen;
}

void FB::showRCQ() {
    // Frames without these fields need no filling.
    if (!find("tips.gklv")) return;
    field("tips.gklv").text = cat("关卡等级 Lv", Plot::em_lv);
    field("tips.rcq").text = cat("入场券 ", Plot::em_rcq, "/1");
    if (!lacksTicket(s)) return;
    field("tips.rcq").color = colors::kUnmet;
    field("tips.ok").color = colors::kDisabled;
}

void FB::enter() {
    Sounds::f_sound("确定");
    // Saved before the side stage is set, so that ss holds the camp as it was left.
    Game::sl->f_save(Game::ss);
    Game::gameStage = s;
    Game::fb = true;
    make<Gd>(Gd::SideStage);
    dismiss();
}
