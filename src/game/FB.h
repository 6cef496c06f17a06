/*
 * Declares a menu that puts itself on the root layer when made and dismisses itself when left or
 * entered.
 */
#pragma once

#include "game/Common.h"

/// The side-stage menu.
class FB : public Clip {
public:
    FB();

private:
    enum State { Choosing = 1, PanelOpen };

    void f_show();
    void mouseUp();
    void choose();
    void answerPanel();
    void showPanel(State state);
    void showRCQ();
    void enter();

    int s = 1;  ///< The chosen slot.
    State zt = Choosing;
};
