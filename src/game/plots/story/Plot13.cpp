// Stage 13: a bare arena, and the least that a stage needs. The campaign ends before it.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

class Plot13 final : public Plot {
public:
    Plot13() : Plot(13, "Plot13") {
        maxRw = 4;
        build();
    }

private:
    enum Event { Won = 1, Lost = 2 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Imp,   lv(1), {{2, 2}, {2, 9}, {2, 16}, {9, 2}, {9, 16}, {16, 2}, {16, 9}, {16, 16}}},
            {Devil, lv(1), {{9, 9}}},
        });
        man[3] = deploySlots({{8, 9}, {9, 8}, {10, 9}, {9, 10}});
        // clang-format on
    }

    void getMan() override { place({0}); }

    bool f_aim() override {
        if (enemiesAreBeaten()) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        return false;
    }
};

}  // namespace

Ref<Plot> makePlot13() { return make<Plot13>(); }
