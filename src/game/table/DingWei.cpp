/*
 * Puts a question with two buttons on screen and keeps the answer in `s`.
 */
#include "game/table/DingWei.h"

#include "game/Game.h"

DingWei::DingWei() : Clip("DingWei") {
    centreInView();
    Game::MC->add(this);
    const auto answers = [this](Answer answer) {
        return [this, answer] {
            // Set before the window goes, because PartyPlacement reads it afterwards through its
            // own reference.
            s = answer;
            dismiss();
        };
    };
    onRelease(child("t1"), answers(Accept));
    onRelease(child("t2"), answers(Again));
}
