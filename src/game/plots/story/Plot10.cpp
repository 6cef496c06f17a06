// Stage 10: the party storms the nine rooms of the bat cave, where 绛罗 keeps 星遥.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

/// The first row of the lowest band of rooms.
constexpr int kInnerRooms = 36;

class Plot10 final : public Plot {
public:
    Plot10() : Plot(10, "Plot10") {
        maxRw = 10;
        build();
    }

private:
    enum Event { Intrusion = 0, Won = 1, Lost = 2 };

    /// She never takes the field. A win finds her among the fallen, and she joins to rest. A load
    /// finds her there already, as the slot kept her.
    static void holdCaptive() {
        Main::die_arr.push_back(Rw::create(Xingyao));
        Main::die_arr.back()->ztt = 0;
    }

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {DemonLord, lv(17),    {{10, 24}, {26, 40}}},
            {Devil,     armed(16), {{8, 24}, {10, 22}, {10, 26}, {12, 24},
                                    {24, 40}, {26, 38}, {26, 42}, {28, 40}, {25, 9}}},
            {Shade,     lv(17),    {{24, 24}, {26, 22}, {26, 26}, {28, 24}}},
            {Imp,       armed(15), {{6, 18}, {6, 31}, {14, 18}, {14, 31},
                                    {20, 12}, {21, 6}, {21, 15}, {29, 7}, {29, 15},
                                    {21, 18}, {29, 18}, {20, 37}, {20, 44}, {36, 37}, {36, 44},
                                    {40, 38}, {40, 41}, {40, 44}, {44, 38}, {44, 41}, {44, 44}}},
        }, kHold);
        man[1] = troops(SideEnemy, {
            {Jiangluo,  lv(19),    {{41, 7}}},
            {Devil,     armed(16), {{38, 15}, {46, 15}}},
            {DemonLord, lv(17),    {{41, 24}}},
            {Devil,     armed(16), {{39, 24}, {41, 22}, {41, 26}, {43, 24}}},
            {Imp,       armed(15), {{36, 21}, {36, 28}, {38, 31}, {46, 31}}},
        }, kHold);
        man[2] = troops(SideEnemy, {
            // Round the demon lord.
            {Bat, armed(14), {{37, 24}, {39, 22}, {39, 26}, {41, 20},
                              {41, 28}, {43, 22}, {43, 26}, {45, 24}}},
            // On the pillars.
            {Bat, armed(14), {{37, 36}, {37, 39}, {37, 42}, {37, 45},
                              {41, 36}, {41, 39}, {41, 42}, {41, 45},
                              {45, 36}, {45, 39}, {45, 42}, {45, 45}}},
        });
        man[3] = deploySlots({{11, 40}, {11, 42}, {10, 39}, {10, 41}, {10, 43},
                              {10, 6}, {10, 8}, {10, 10}, {11, 7}, {11, 9}});
        man[4] = troops(SideAlly, {
            {Fairy,    lv(15), {{6, 6}, {5, 8}, {6, 10}, {6, 39}, {5, 41}, {6, 43}}},
            {Qingning, lv(16), {{7, 8}}},
            {Chengxia, lv(16), {{7, 41}}},
        });
        // clang-format on
    }

    void setBox() override { box = {moneyBox({24, 32}, 5000), gemBox({30, 3})}; }
    void getMan() override {
        place({0, 1, 2});
        holdCaptive();
    }

    bool f_aim() override {
        if (aim == NoEvent && changeAI()) return fire(Intrusion);
        if (!search_Rw(Jiangluo)) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        return false;
    }

    /// Whether the guards are to leave their posts: someone has reached the inner rooms.
    static bool changeAI() {
        const auto isInside = [](const auto& unit) { return unit->py >= kInnerRooms; };
        return anyOf(Main::p_arr, isInside) || anyOf(Main::pp_arr, isInside);
    }
};

}  // namespace

Ref<Plot> makePlot10() { return make<Plot10>(); }
