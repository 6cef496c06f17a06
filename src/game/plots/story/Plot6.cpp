// Stage 6: 蔷歌 holds 水音乡, and closes a pincer on the party when her first fairy falls.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Springs reinforcements on the first enemy loss, and is won by beating Qiangge alone. The loss is
// found by counting mc_arr against the groups that began the battle, so the count means something
// only until the pincer's own troops arrive.
class Plot6 final : public Plot {
public:
    Plot6() : Plot(6, "Plot6") {
        maxRw = 8;
        build();
    }

private:
    enum Event { Won = 0, Lost = 1, Pincer = 2 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Fairy,   lv(7), {{17, 26}, {19, 24}, {19, 28}, {21, 26}}},
            {Qiangge, {.level = 9, .dq = 150}, {{19, 26}}},
        }, kHold);
        man[1] = troops(SideEnemy, {
            {BigFairy, lv(8), {{26, 25}, {25, 29}, {22, 31}, {19, 32}, {13, 31}, {19, 19}}},
        }, kHold);
        man[2] = troops(SideEnemy, {
            {Fairy, lv(7), {{31, 20}, {30, 25}, {29, 29}, {27, 33}, {24, 36}, {33, 31}}},
        }, kHold);
        man[3] = deploySlots({{41, 43}, {43, 41}, {43, 43}, {43, 45},
                              {45, 40}, {45, 42}, {45, 44}, {45, 46}});
        man[4] = troops(SideEnemy, {
            // On the east ridge.
            {Fairy,    lv(7), {{32, 46}, {34, 44}, {36, 46}, {34, 48}}},
            {BigFairy, lv(8), {{34, 46}}},
            // On the south ridge.
            {Fairy,    lv(7), {{44, 28}, {46, 26}, {46, 30}, {48, 28}}},
            {BigFairy, lv(8), {{46, 28}}},
        });
        // clang-format on
    }

    void setBox() override { box = {moneyBox({31, 17}, 5000), gemBox({2, 4}, 5000)}; }
    void getMan() override { place({0, 1}); }

    bool f_aim() override {
        if (aim != Won && isBeaten(Qiangge)) return fire(Won);
        if (aim != Lost && partyIsLost()) return fire(Lost);
        // Group 4 would add 10 units and upset the count, hence the test for NoEvent.
        if (aim == NoEvent && anEnemyHasFallen()) return fire(Pincer);
        return false;
    }

    bool anEnemyHasFallen() const {
        // The three groups hold 5, 6 and 6 units, so 16 on the field means a loss. getMan() places
        // only the first two; group 2 has to be there before the first check.
        return Main::mc_arr.size() < man[0].size() + man[1].size() + man[2].size();
    }
};

}  // namespace

Ref<Plot> makePlot6() { return make<Plot6>(); }
