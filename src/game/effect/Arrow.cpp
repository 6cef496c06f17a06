/*
 * Moves the tutorial arrow from step to step and hides it while its target can't be used. Others
 * change the static `zt`; on each frame showArrow() compares it with `shown_`, moves the clip if
 * they differ, then sets its visibility.
 */
#include "game/effect/Arrow.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/SL.h"
#include "game/rws/CharacterTable.h"
#include "game/rws/Rw.h"

namespace {

struct Stand {
    bool onMap;  ///< In map pixels, scrolling with the map; otherwise in view pixels.
    const char* label;
    Point at;
    double priestDrop = 0;  ///< A priest's heal comes first and pushes the other rows down.
};

bool priestLeads() { return Rw::leaderJob == Priest; }

/// By TutorialStep. The two on the map are the starting cells of the first stage.
constexpr std::array<Stand, TutorialDone> kStands{{
    {true, "下", {400, 175}},
    {false, "右", {515, 273}, 34},
    {false, "右", {670, 188}, 42},
    {true, "上", {400, 290}},
    {false, "右", {466, 275}},
    {false, "上", {245, 55}},
    {false, "右", {483, 222}},
}};

}  // namespace

Arrow::Arrow(TutorialStep step) : Clip("Arrow") {
    // Static, so a new arrow sets the step for everyone and undoes an earlier hiding.
    zt = step;
    b_hide = false;
    onFrame([this] { showArrow(); });
}

int Arrow::weaponRow() { return priestLeads() ? 2 : 1; }

void Arrow::showArrow() {
    const bool unwanted = Game::zt != SceneBattle || Game::sl->loaded || Main::AI || b_end;
    // Has to come before moveToStep(): the values -1 and 7 have no row in `kStands`.
    if (unwanted || zt == TutorialOff || zt == TutorialDone) return finish();
    if (shown_ != zt) moveToStep();
    visible = !hidden();
}

void Arrow::moveToStep() {
    shown_ = zt;
    const Stand& stand = kStands[shown_];
    // With a priest leading, TutorialFightRow stands at y 273 + 34 = 307.
    moveTo(stand.at + Point{0, priestLeads() ? stand.priestDrop : 0});
    show(stand.label);
    (stand.onMap ? *Main::MC : *Game::ROOT).add(this);
}

bool Arrow::hidden() const {
    if (b_hide || Main::zt == BattleStrike || Main::zlp_mc) return true;
    if (shown_ < TutorialEndTurn && Main::moveZt != 0) return true;
    switch (shown_) {
        case TutorialLeader:
        case TutorialEndTurn: return Main::zt != BattleIdle;
        case TutorialWeapon: return Main::zt != BattleBusy;
        case TutorialAttackOk: return Main::zt != BattleForecast;
        case TutorialEndTurnOk: return Game::fb || Game::nowStage != 1 || Main::round != 1;
        default: return false;
    }
}

void Arrow::finish() {
    // Left set, this static flag would remove the next arrow on its first frame.
    b_end = false;
    zt = TutorialOff;
    Main::arrowMC = nullptr;
    dismiss();
}
