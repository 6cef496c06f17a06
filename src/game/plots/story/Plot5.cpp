// Stage 5: in the palace under the mountain, the party frees 墨苔 by defeating her.

#include "game/PlotMC.h"
#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Decides the stage on one enemy: Motai's fall wins it, however many of her guards still stand. A
// first clash between her and the party's side, paired in zdqdh, is reported through
// PlotMC::b_zdqdh and fires an event of its own. That event leaves the ways to win and lose
// unchanged.
class Plot5 final : public Plot {
public:
    Plot5() : Plot(5, "Plot5") {
        maxRw = 7;
        zdqdh = {ZdqdhPair{SidePlayer, int{Motai}}};
        build();
    }

private:
    enum Event { Won = 0, Lost = 1, FirstClash = 2 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Imp,       lv(6), {{30, 15}, {27, 10}, {36, 18}, {16, 22}, {16, 26}, {6, 20}, {6, 11},
                                {11, 11}, {9, 2}, {9, 8}, {33, 8}}},
            {Devil,     lv(7), {{20, 24}, {6, 24}}},
            {Imp,       lv(6), {{12, 23}}},
            {Devil,     lv(7), {{9, 15}, {6, 5}, {35, 12}}},
            {DemonLord, lv(7), {{17, 19}, {22, 19}}},
            {Motai,     {.level = 8, .dq = 150}, {{19, 12}}},
        }, kHold);
        man[1] = troops(SideEnemy, {
            {Imp,   lv(6), {{18, 5}, {20, 3}, {22, 5}, {20, 7}}},
            {Devil, lv(7), {{20, 5}}},
            {Bat,   lv(6), {{18, 24}, {20, 22}, {20, 26}, {22, 24}}},
        });
        man[3] = deploySlots({{34, 22}, {34, 24}, {34, 26}, {36, 22}, {36, 24}, {36, 26}}, 6);
        man[4] = troops(SidePlayer, {{Xiaoman, lv(6), {{32, 24}}}});
        // clang-format on
    }

    void setBox() override { box = {moneyBox({4, 27}, 5000), gemBox({23, 12})}; }

    bool f_aim() override {
        if (isBeaten(Motai)) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        // Comes last, so a clash that also decides the battle goes straight to its outcome.
        // Reading the flag clears it, and the NoEvent test keeps the clash from firing after
        // another event.
        if (aim == NoEvent && std::exchange(PlotMC::b_zdqdh, false)) return fire(FirstClash);
        return false;
    }
};

}  // namespace

Ref<Plot> makePlot5() { return make<Plot5>(); }
