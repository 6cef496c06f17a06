// Stage 4: the party storms 恶魔山. 幽涡 fights both sides for it until she is badly hurt.

#include "game/PlotMC.h"
#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Plays a three-sided battle in which the rival may leave before the enemies are beaten or after.
// A first clash with her only changes which farewell she gets: RivalSlipsAway without one,
// RivalConcedes with one. Victory needs both mc_arr's side beaten and mmc_arr empty.
class Plot4 final : public Plot {
public:
    Plot4() : Plot(4, "Plot4") {
        maxRw = 7;
        zdqdh = {ZdqdhPair{SidePlayer, int{Youwo}}};
        build();
    }

private:
    enum Event { RivalSlipsAway = 0, Won = 1, Lost = 2, FirstClash = 3, RivalConcedes = 4 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            // On the mountain.
            {Imp,       lv(5), {{33, 18}, {32, 37}}},
            {Devil,     lv(6), {{29, 20}, {28, 32}, {21, 19}, {21, 33}}},
            {DemonLord, lv(8), {{20, 26}}},
            {Bat,       lv(5), {{38, 19}, {33, 23}, {35, 33}}},
            // On the west hill.
            {Imp,       lv(5), {{12, 14}, {10, 12}, {12, 10}, {14, 12}}},
            {Devil,     lv(6), {{12, 12}}},
        }, kHold);
        man[1] = troops(SideEnemy, {
            {Bat, lv(5), {{11, 19}, {11, 26}, {11, 33}, {18, 10}, {22, 9}, {22, 45}, {32, 46},
                          {11, 40}}},
        });
        man[2] = troops(SideThird, {{Youwo, lv(7), {{6, 7}}, drops(LargeShield)}});
        man[3] = deploySlots({{45, 30}, {45, 32}, {47, 31}, {47, 29}, {47, 33}, {49, 30},
                              {49, 32}}, 5);
        // clang-format on
    }

    void setBox() override { box = {moneyBox({39, 10}, 5000), gemBox({20, 45})}; }
    void getMan() override { place({0, 1}); }

    bool f_aim() override {
        // The exchange clears the flag as it reads it, and runs only while aim is NoEvent.
        if (aim == NoEvent && std::exchange(PlotMC::b_zdqdh, false)) return fire(FirstClash);
        if (aim == NoEvent && rivalHasHadEnough()) return fire(RivalSlipsAway);
        if (aim == FirstClash && rivalHasHadEnough()) return fire(RivalConcedes);
        if (enemiesAreBeaten() && Main::mmc_arr.empty()) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        return false;
    }

    void aimPlot() override {
        Plot::aimPlot();
        const bool rivalLeaves = aim == RivalSlipsAway || aim == RivalConcedes;
        // When she is the last opponent to go, the win is queued here as "event 1", after whatever
        // the base has queued for her leaving.
        if (rivalLeaves && enemiesAreBeaten()) queue(cat("event ", int{Won}));
    }

    static bool rivalHasHadEnough() {
        const Rw* rival = search_Rw(Youwo, Main::mmc_arr);
        // An absent rival counts as beaten, so she has to be on the field before the first check.
        // Otherwise it takes less than a third of her health: of 100, 33 is enough and 34 is not.
        return !rival || 3 * rival->hp < rival->t_hp;
    }
};

}  // namespace

Ref<Plot> makePlot4() { return make<Plot4>(); }
