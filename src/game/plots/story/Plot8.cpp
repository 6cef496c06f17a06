// Stage 8: the party fights 岳峥 for 铁岚. The garrison holds until its commander is hurt.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"
#include "game/plots/story/MilitiaCamp.h"

namespace {

using namespace cast;

// Ties the whole battle to the commander: hurting Yuezheng raises the alarm, and beating Yuezheng
// wins, whatever is left of the garrison. The soldiers' posts come from the shared camp layout, so
// moving one there moves it in stage 11 as well.
class Plot8 final : public Plot {
public:
    Plot8() : Plot(8, "Plot8") {
        maxRw = 10;
        tianQi = TimeOfDay::Dusk;
        build();
    }

private:
    enum Event { Won = 1, Lost = 2, Alarm = 3 };

    void setGroups() override {
        std::vector<Squad> garrison = militia::sentries(12, 13);
        garrison.push_back(militia::battery(13));
        garrison.push_back({Feisun, lv(14), {militia::kFeisunsPost}});

        // clang-format off
        man[0] = troops(SideEnemy, garrison, kHold);
        // A group apart from the garrison, so getMan(), which places groups 0 and 5, leaves the
        // commander out.
        man[1] = troops(SideEnemy, {{Yuezheng, lv(15), {militia::kYuezhengsPost}}}, kHold);
        man[3] = deploySlots({{4, 19}, {3, 18}, {3, 20}, {2, 17}, {2, 19}, {2, 21},
                              {1, 16}, {1, 18}, {1, 20}, {1, 22}}, 0);
        man[4] = troops(SidePlayer, {{Tielan, lv(11), {{29, 19}}}});
        man[5] = troops(SideEnemy, {{Medic, lv(12), {{26, 16}, {26, 23}}}}, kStandFast);
        // clang-format on
    }

    void setBox() override { box = {gemBox({20, 0}), moneyBox({48, 20}, 10000)}; }
    void getMan() override { place({0, 5}); }

    bool f_aim() override {
        // Tested before the alarm, so a single blow that fells the commander ends the stage
        // without raising it.
        if (isBeaten(Yuezheng)) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        if (isHurt(Yuezheng)) return fire(Alarm);
        return false;
    }
};

}  // namespace

Ref<Plot> makePlot8() { return make<Plot8>(); }
