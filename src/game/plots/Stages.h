#pragma once

// Each stage's class is private to its file. `Plot::create` reaches it through its maker.

#include "game/plots/Plot.h"

// The campaign: story/.
Ref<Plot> makePlot1();
Ref<Plot> makePlot2();
Ref<Plot> makePlot3();
Ref<Plot> makePlot4();
Ref<Plot> makePlot5();
Ref<Plot> makePlot6();
Ref<Plot> makePlot7();
Ref<Plot> makePlot8();
Ref<Plot> makePlot9();
Ref<Plot> makePlot10();
Ref<Plot> makePlot11();
Ref<Plot> makePlot12();
Ref<Plot> makePlot13();

// The side stages, by their slots in the menu: side/.
Ref<Plot> makeFB_Plot1();
Ref<Plot> makeFB_Plot2();
Ref<Plot> makeFB_Plot3();
Ref<Plot> makeFB_Plot4();
Ref<Plot> makeFB_Plot11();

// The dungeons' small battles: side/SmallBattle.cpp.
Ref<Plot> makeXZC_Plot1();
Ref<Plot> makeXZC_Plot2();
Ref<Plot> makeXZC_Plot4();
