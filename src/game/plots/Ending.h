#pragma once

#include "game/Common.h"
#include "game/plots/Script.h"
#include "game/script/TalkBox.h"

/// The last talk, the credits and the way back to the title.
class Ending : public Clip {
public:
    Ending();

private:
    /// Every frame of the talk.
    void f();
    void showLine(const ScriptLine& line);
    void startCredits();
    /// Every frame of the credits.
    void ff();
    void nextSlide();
    void mouseUp();

    ::Script tt;
    TalkBox tf;
    size_t n = 0;  ///< The next line.
    int t;         ///< Frames since the last line.
    int slide_ = 1;
    int slideAge_ = 0;  ///< In frames.
    Ref<Handler> everyFrame_;
};
