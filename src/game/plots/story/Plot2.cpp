// Stage 2: three friends are rescued from the village, and the party faces 夜巡 or gives way.

#include "game/PlotMC.h"
#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Follows a rescue with a choice that decides how the stage goes on. Beating the enemies fires
// Rescued; the player's answer then arrives through PlotMC::select, which f_aim() polls. Standing
// firm notes the party's size in `re`, and from then on the stage watches for a loss on one side
// or an empty third side on the other.
class Plot2 final : public Plot {
public:
    Plot2() : Plot(2, "Plot2") { build(); }

private:
    enum Event { Rescued = 0, Lost = 1, Confront = 2, Avoid = 3, Outmatched = 4, Prevailed = 5 };
    enum Choice { NoChoice = -1, ChoseToConfront = 1, ChoseToAvoid = 2 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Imp, lv(3), {{16, 4}, {16, 10}, {16, 16}, {18, 7}, {20, 13}, {23, 16}, {27, 13},
                          {13, 20}, {10, 22}}},
        });
        man[1] = troops(SideEnemy, {
            {Devil, lv(5), {{27, 4}}},
            {Imp,   lv(3), {{27, 6}, {25, 4}, {27, 2}, {29, 4}}},
        }, kHold);
        man[2] = troops(SideThird, {
            {Yexun,   lv(3), {{3, 21}}, drops(EmblemOfNobility)},
            {Chizhao, lv(3), {{3, 23}}, drops(MagicWheel)},
            {Bat,     lv(3), {{1, 20}, {0, 22}, {1, 24}, {3, 19}, {3, 25}}},
        });
        man[3] = troops(SidePlayer, {
            {Yunche, lv(1), {{27, 21}}},
            {Ayue,   lv(1), {{27, 23}}},
        });
        man[4] = troops(SidePlayer, {
            {Dundun,  lv(1), {{10, 10}}},
            {Xiaoman, lv(1), {{10, 4}}},
            {Diya,    lv(1), {{10, 16}}},
        });
        man[5] = troops(SideThird, {{Imp, lv(3), {{2, 22}}}});  // The messenger.
        // clang-format on
    }

    void setBox() override { box = {moneyBox({29, 25}, 5000), gemBox({9, 26})}; }
    void getMan() override { place({0, 1, 4}); }

    bool f_aim() override {
        if (PlotMC::select == ChoseToConfront) {
            // Noted before anyone can fall in the confrontation: with 5 noted, a party of 4 is
            // Outmatched.
            re = partySize();
            return answer(Confront);
        }
        // Ahead of Prevailed, so clearing mmc_arr at the cost of a member still counts as
        // Outmatched.
        if (aim == Confront && hasLostSomeone()) return fire(Outmatched);
        if (aim == Confront && Main::mmc_arr.empty()) return fire(Prevailed);
        if (PlotMC::select == ChoseToAvoid) return answer(Avoid);
        if (aim == NoEvent && enemiesAreBeaten()) return fire(Rescued);
        if (aim != Lost && partyIsLost()) return fire(Lost);
        return false;
    }

    /// The script player does not ask for the lines that follow a choice.
    bool answer(Event event) {
        // Uses the choice up. Left in place, it would be answered again on the next check, and
        // `re` would be noted afresh, hiding any loss since.
        PlotMC::select = NoChoice;
        aim = event;
        aimPlot();
        return true;
    }

    static int partySize() { return static_cast<int>(Main::p_arr.size()); }
    /// `re` is the party's size when it chose to stand its ground.
    static bool hasLostSomeone() { return partySize() < notedNumber(); }
};

}  // namespace

Ref<Plot> makePlot2() { return make<Plot2>(); }
