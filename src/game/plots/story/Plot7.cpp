// Stage 7: the night defence of 恶魔山. After 朱果's test comes 霜华's army, which withdraws when
// one of its three leaders falls.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Runs two battles in a row: a first group to beat, then an army that gives up when any one of
// these leaders is beaten. f_aim() notes the round of the army's arrival in `re`, and mainPlot()
// counts from it to time two scripts. The leaders are checked only once the army has arrived.
constexpr Character kLeaders[] = {Shuanghua, Yexun, Chizhao};

// Rounds after the army's arrival.
constexpr int kAdvanceDelay = 3;
constexpr int kHintDelay = 4;

class Plot7 final : public Plot {
public:
    Plot7() : Plot(7, "Plot7") {
        maxRw = 9;
        tianQi = TimeOfDay::Night;
        build();
    }

private:
    enum Event { ArmyArrives = 0, Lost = 2, Won = 3 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Fairy,  lv(8), {{36, 26}, {38, 24}, {40, 26}, {38, 28}}},
            {Zhuguo, {.level = 10, .dq = 150}, {{38, 26}}},
        });
        // Relies on Zhuguo being the last squad listed above: a squad added after her would get
        // this gear instead.
        man[0].back().manZb = {FlyingDevice, EmperorShield, Rw::kNoItem};
        man[2] = troops(SideEnemy, {
            {Imp,   lv(10), {{4, 14}, {6, 20}, {8, 27}, {6, 32}, {4, 39}, {4, 46}}},
            {Devil, lv(11), {{4, 24}, {4, 30}, {2, 43}, {4, 35}}},
        });
        man[3] = deploySlots({{28, 26}, {27, 24}, {27, 28}, {23, 24}, {23, 26}, {23, 28},
                              {22, 20}, {20, 26}, {22, 31}});
        man[4] = troops(SideEnemy, {
            {Bat,       lv(10), {{0, 19}, {1, 17}, {1, 21}}},
            {Yexun,     lv(13), {{2, 19}}, drops(EmblemOfNobility)},
        }, kHold);
        man[5] = troops(SideEnemy, {
            {Bat,       lv(10), {{0, 26}, {1, 24}, {1, 28}}},
            {Shuanghua, lv(14), {{2, 26}}, drops(EmblemOfAuthority)},
        }, kHold);
        man[6] = troops(SideEnemy, {
            {Bat,       lv(10), {{1, 31}, {0, 33}, {1, 35}}},
            {Chizhao,   lv(13), {{2, 33}}, drops(PenanceAnklet)},
        }, kHold);
        // clang-format on
    }

    void setBox() override { box = {moneyBox({39, 10}, 5000), gemBox({20, 45})}; }
    void getMan() override { place({0}); }

    bool f_aim() override {
        if (aim == NoEvent && enemiesAreBeaten()) {
            // Noted along with the event, since mainPlot() starts counting as soon as aim is
            // ArmyArrives.
            re = Main::round;
            return fire(ArmyArrives);
        }
        if (aim == ArmyArrives && anyOf(kLeaders, isBeaten)) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        return false;
    }

    void mainPlot() override {
        Plot::mainPlot();
        if (aim != ArmyArrives) return;
        const int roundsSinceArrival = Main::round - notedNumber();
        // Exact matches, so each script is queued in one round only: an army that arrives in round
        // 6 advances in round 9, and the hint comes in round 10.
        if (roundsSinceArrival == kAdvanceDelay) queue("advance");
        if (roundsSinceArrival == kHintDelay) queue("hint");
    }
};

}  // namespace

Ref<Plot> makePlot7() { return make<Plot7>(); }
