// Stage 3: the party covers 丹若 and 白露, who run for the east edge of the forest.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Tracks two runners to these cells, which serve both as their marching orders and as the test of
// arrival. Each arrival goes from f_aim(), which notes the sister in s_rw, to aimPlot(), which
// queues her script. The stage steps from FirstOut to SecondOut to BothSafe, unless the enemies
// are beaten or someone is lost first.
const std::vector<Cell> kWayOut{{22, 31}, {23, 31}, {24, 31}, {25, 31}, {26, 31}};

class Plot3 final : public Plot {
public:
    Plot3() : Plot(3, "Plot3") {
        maxRw = 5;
        tianQi = TimeOfDay::Dusk;
        build();
    }

private:
    enum Event { SecondOut = -3, FirstOut = -2, AllBeaten = 0, BothSafe = 1, Lost = 2 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Imp,   lv(4), {{5, 5}, {5, 25}, {10, 2}, {13, 4}, {13, 28}, {16, 26}, {18, 20}}},
            {Bat,   lv(4), {{0, 15}, {1, 9}, {2, 20}}},
            {Devil, lv(4), {{26, 4}}},
            {Imp,   lv(4), {{13, 14}, {10, 21}}},
            {Devil, lv(4), {{24, 17}}},
            {Imp,   lv(4), {{22, 11}}},
        });
        man[1] = troops(SideEnemy, {
            {Bat,      lv(4), {{21, 3}, {19, 5}, {17, 3}, {19, 1}}},
            {Jiangluo, lv(6), {{19, 3}}, drops(EmblemOfAuthority)},
        }, kHold);
        man[2] = troops(SideAlly, {
            {Danruo, lv(3), {{5, 14}}},
            {Bailu,  lv(3), {{5, 17}}},
        }, {AiMove, AiAttackAfterMove, 1, kWayOut});
        man[3] = deploySlots({{22, 27}, {24, 26}, {21, 29}, {24, 28}, {23, 30}});
        man[6] = troops(SideEnemy, {{Devil, lv(4), {{29, 17}, {27, 15}, {29, 13}, {31, 15}}}});
        // clang-format on

        // The sisters have been on the run for a while.
        man[2][0].manHp = 95;
        man[2][0].manMp = 90;
        man[2][1].manHp = 90;
    }

    void setBox() override { box = {moneyBox({3, 4}, 20000), gearBox({21, 1}, LargeShield)}; }
    void getMan() override { place({0, 1, 2}); }

    bool f_aim() override {
        if (partyIsLost()) return fire(Lost);
        if (enemiesAreBeaten()) return fire(AllBeaten);
        // Has to come before the next line, which would return false for SecondOut and never reach
        // BothSafe.
        if (aim == SecondOut) return fire(BothSafe);
        if (aim != NoEvent && aim != FirstOut) return false;

        // Before the first escape both sisters must be in pp_arr, so 1 left is a loss. After it 1
        // is enough, and 0 is the loss.
        const size_t stillRunning = aim == NoEvent ? 2 : 1;
        if (Main::pp_arr.size() < stillRunning) return fire(Lost);
        s_rw = sisterAtWayOut();
        // With nobody at the way out s_rw is null and no event fires.
        return s_rw && fire(aim == NoEvent ? FirstOut : SecondOut);
    }

    void aimPlot() override {
        if (aim != FirstOut && aim != SecondOut) return Plot::aimPlot();
        // The index is part of the script's name, so each sister has her own.
        queue(cat("breakout", s_rw->index));
    }

    /// May be null.
    static const Rw* sisterAtWayOut() {
        for (const auto& sister : Main::pp_arr) {
            if (contains(sister->move_aim, sister->cell())) return sister.get();
        }
        return nullptr;
    }

    const Rw* s_rw = nullptr;  ///< Who is breaking out, from `f_aim` to `aimPlot` in one frame.
};

}  // namespace

Ref<Plot> makePlot3() { return make<Plot3>(); }
