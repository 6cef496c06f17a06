// Stage 1: 云澈 wakes alone in the cabin, and 阿跃 finds him between two waves of imps.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

// Runs a battle of two waves with a single test, enemiesAreBeaten(), whose meaning depends on aim.
// While no event has fired it calls the second wave; after that it wins the stage.
class Plot1 final : public Plot {
public:
    Plot1() : Plot(1, "Plot1") { build(); }

private:
    enum Event { SecondWave = 0, Won = 1, Lost = 2 };

    void setGroups() override {
        const AiOverride hunt{AiMove, AiAttackSeek, 1};
        man[0] = troops(SideEnemy, {{Imp, lv(2), {{8, 12}, {11, 10}}}}, hunt);
        man[1] = troops(SideEnemy, {{Imp, lv(3), {{18, 8}, {20, 6}, {20, 8}, {20, 10}}}}, hunt);
        man[2] = troops(SidePlayer, {{Ayue, lv(1), {{5, 17}}}});
        man[3] = troops(SidePlayer, {{Yunche, lv(1), {{6, 12}}}});
    }

    void setBox() override { box = {moneyBox({4, 19}, 5000), gemBox({18, 19})}; }

    bool f_aim() override {
        // Has to stay above the win: while aim is NoEvent both conditions hold, and beating the
        // first imps would end the stage.
        if (aim == NoEvent && enemiesAreBeaten()) return fire(SecondWave);
        if (aim != Won && enemiesAreBeaten()) return fire(Won);
        if (aim != Lost && partyIsLost()) return fire(Lost);
        return false;
    }
};

}  // namespace

Ref<Plot> makePlot1() { return make<Plot1>(); }
