#pragma once

#include "game/Common.h"

class Plot;

enum ScriptState {
    ScriptIdle = -1,
    ScriptCheck,      ///< The scene's or the round's script is to be looked for.
    ScriptWaitClick,  ///< The next click goes on.
    ScriptBusy,       ///< An op runs; whoever finishes it sets ScriptWaitClick.
    ScriptPlacing,
    ScriptChoice,
};

/// The script player: plays a stage's scripts, tests its events and ends it. `dismiss` stops it.
class PlotMC : public Object {
public:
    PlotMC();

    static inline ScriptState zt = ScriptCheck;
    static inline int n = -1;            ///< The line shown last.
    static inline int select = -1;       ///< The choice just clicked, from 1.
    static inline bool b_zdqdh = false;  ///< A fight waits for its talk.

    /// A new object of the stage that `Game` names.
    static Ref<Plot> createPlot();

    Ref<Plot> _plot;
};
