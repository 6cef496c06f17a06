// Stage 12: the lava basin. 霜华 bars the way to the gate, and has to be beaten in both her forms.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Coming north of the first row wakes the imps on the rim; of the second, the guards in the basin.
constexpr int kFootOfTheRim = 32;
constexpr int kEdgeOfTheBasin = 26;

constexpr Cell kCrater{9, 24};

class Plot12 final : public Plot {
public:
    Plot12() : Plot(12, "Plot12") {
        maxRw = 12;
        build();
    }

private:
    enum Event { OnTheRim = 0, Won = 1, Lost = 2, InTheBasin = 3, SecondForm = 4 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Imp, armed(20), {{21, 2}, {24, 5}, {28, 9}, {30, 15}, {31, 23}, {31, 31}, {30, 37},
                              {28, 43}, {25, 48}}},
        }, kHold);
        man[1] = troops(SideEnemy, {
            {Devil,   armed(21), {{8, 5}, {12, 9}, {16, 11}, {21, 14}, {24, 18}, {25, 24},
                                  {24, 31}, {21, 39}, {18, 43}, {14, 46}, {10, 48}}},
            {Chizhao, lv(23),    {{21, 26}}},
            {Yexun,   lv(23),    {{21, 23}}},
        }, kHold);
        man[2] = troops(SideEnemy, {
            {Bat, armed(19), {{3, 24}, {5, 19}, {9, 17}, {13, 19},
                              {15, 24}, {13, 29}, {9, 31}, {5, 29}}},
        });
        man[3] = deploySlots({{43, 24}, {44, 22}, {44, 26}, {46, 21}, {45, 23}, {45, 25},
                              {46, 27}, {48, 20}, {47, 22}, {47, 24}, {47, 26}, {48, 28}});
        man[4] = troops(SideEnemy, {
            {VampireBat, armed(20), {{2, 7}, {1, 9}, {2, 11}}},
            {Jiangluo,   lv(23),    {{3, 9}}},
            {VampireBat, armed(20), {{2, 40}, {1, 42}, {2, 44}}},
            {Youwo,      lv(23),    {{3, 42}}, drops(FlyingDevice)},
        });
        man[4].back().manZb = {FlyingDevice, Rw::kNoItem, Rw::kNoItem};
        man[5] = troops(SideEnemy, {{Shuanghua, lv(24), {kCrater}}}, kStandFast);
        man[9] = troops(SideEnemy, {{Shuanghua, lv(25), {kCrater}}});  // Enters in her second form.
        // clang-format on
    }

    void getMan() override { place({0, 1, 2}); }

    bool f_aim() override {
        if (aim == NoEvent && changeAI(kFootOfTheRim)) return fire(OnTheRim);
        if (aim == OnTheRim && changeAI(kEdgeOfTheBasin)) return fire(InTheBasin);
        if (isBeaten(Shuanghua)) return fire(aim == SecondForm ? Won : SecondForm);
        if (partyIsLost()) return fire(Lost);
        return false;
    }

    /// Whether an arc of guards is to advance: someone has come north of `row`.
    static bool changeAI(int row) {
        return anyOf(Main::p_arr, [row](const auto& unit) { return unit->py < row; });
    }
};

}  // namespace

Ref<Plot> makePlot12() { return make<Plot12>(); }
