/*
 * Ties each stage's class name to its maker, so that a stage can be built, or its name tested,
 * from text alone through one shared table.
 */
#include "game/plots/Stages.h"

#include "platform/Factory.h"

namespace {

const platform::Factory<Plot>& stages() {
    // Built on the first call and kept from then on, so a lookup does not depend on the order in
    // which files initialise their globals.
    static const platform::Factory<Plot> factory{
        {"plots.Plot1", makePlot1},         {"plots.Plot2", makePlot2},
        {"plots.Plot3", makePlot3},         {"plots.Plot4", makePlot4},
        {"plots.Plot5", makePlot5},         {"plots.Plot6", makePlot6},
        {"plots.Plot7", makePlot7},         {"plots.Plot8", makePlot8},
        {"plots.Plot9", makePlot9},         {"plots.Plot10", makePlot10},
        {"plots.Plot11", makePlot11},       {"plots.Plot12", makePlot12},
        {"plots.Plot13", makePlot13},       {"plots.FB_Plot1", makeFB_Plot1},
        {"plots.FB_Plot2", makeFB_Plot2},   {"plots.FB_Plot3", makeFB_Plot3},
        {"plots.FB_Plot4", makeFB_Plot4},   {"plots.FB_Plot11", makeFB_Plot11},
        {"plots.XZC_Plot1", makeXZC_Plot1}, {"plots.XZC_Plot2", makeXZC_Plot2},
        {"plots.XZC_Plot4", makeXZC_Plot4},
    };
    return factory;
}

}  // namespace

Ref<Plot> Plot::create(std::string_view className) { return stages().create(className); }

// Asks the same table as `create`, so a maker declared in Stages.h but not listed above stays
// unknown to both.
bool Plot::exists(std::string_view className) { return stages().knows(className); }
