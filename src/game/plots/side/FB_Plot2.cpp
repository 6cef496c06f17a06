// The dungeon of 恶魔山: four floors, each split into areas that only the stairs join. Floor 0 is
// the top; the maps' doors give the stairs, each arriving on the same cell of the next floor.

#include "game/plots/Stages.h"
#include "game/plots/side/Dungeon.h"

namespace {

using namespace cast;

class FB_Plot2 final : public Dungeon {
public:
    FB_Plot2() : Dungeon(2, 4) {
        lock = {{{{3, 4}, 0}, 3}, {{{3, 20}, 0}, 9}};
        exit = {{{0, 12}, 0}};
        build();
    }

private:
    void setGroups() override {
        setStart({3, 12});
        // clang-format off
        addGuards(0, {{Imp,           {{11, 7}, {8, 19}, {18, 3}, {18, 15}}},
                      {Devil,         {{9, 10}}},
                      {Brute,         {{15, 10}}}});
        addGuards(1, {{Devil,         {{12, 20}}}});
        addGuards(2, {{Brute,         {{7, 11}}},
                      {UndeadSoldier, {{11, 22}, {7, 15}}}});
        addGuards(3, {{UndeadSoldier, {{11, 6}, {7, 15}}},
                      {Brute,         {{11, 21}}}});
        // clang-format on
    }

    /// The list runs floor by floor; the rolls go from the poorest box to the richest.
    void setBox() override {
        box.resize(10);
        box[2] = keyBox({{10, 10}, 0}, {LeatherCap});
        box[3] = keyBox({{14, 10}, 0}, {SteelHelmet});
        box[5] = keyBox({{12, 22}, 1}, {LeatherShoes});
        box[6] = keyBox({{10, 7}, 2}, {WarBoots});
        box[7] = keyBox({{8, 18}, 2}, {EmperorHat});
        box[9] = keyBox({{4, 13}, 3}, {EmperorShield});
        box[8] = keyBox({{13, 12}, 3}, {EmperorBoots});
        box[4] = keyBox({{13, 12}, 1}, kEmperorGear, 2);
        box[0] = keyBox({{2, 4}, 0}, kEmperorGear, 2);
        box[1] = finalBox({{2, 20}, 0}, 20, EmblemOfNobility, kPenanceGear);
    }
};

}  // namespace

Ref<Plot> makeFB_Plot2() { return make<FB_Plot2>(); }
