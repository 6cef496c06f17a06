// The dungeon under the cabin: one page, three keys and three locks.

#include "game/plots/Stages.h"
#include "game/plots/side/Dungeon.h"

namespace {

using namespace cast;

// Supplies only this dungeon's tables; movement between pages, locks and box rolls come from the
// base class.
class FB_Plot1 final : public Dungeon {
public:
    FB_Plot1() : Dungeon(1, 1) {
        lock = {{{{21, 8}, 0}, 3}, {{{19, 14}, 0}, 2}, {{{22, 12}, 0}, 2}};
        // The exit is seven cells wide, columns 9 to 15 of row 24, and each cell needs its own
        // entry.
        for (int col = 9; col <= 15; ++col) exit.push_back({{24, col}, 0});
        // Comes last, once `lock` and `exit` are filled.
        build();
    }

private:
    void setGroups() override {
        setStart({4, 12});
        // clang-format off
        addGuards(0, {
            {Imp,       {{7, 2}, {9, 22}, {11, 12}, {11, 11}, {22, 13}, {20, 10}}},
            {DemonLord, {{19, 8}}},
            {Devil,     {{19, 16}, {16, 5}}},
            {Imp,       {{13, 4}, {13, 15}}},
            {Devil,     {{16, 21}}},
        });
        // clang-format on
    }

    // A braced list is evaluated from left to right, so the final box rolls first. Rolls 0 to 29
    // give the emblem; 30 to 99 give the band, with no second draw as it is the only other choice.
    void setBox() override {
        box = {
            finalBox({{19, 4}, 0}, 30, EmblemOfAuthority, {PenanceBand}),
            keyBox({{16, 4}, 0}, {LeatherCap, LeatherShoes}),
            keyBox({{19, 20}, 0}, {SmallShield, LargeShield}),
            keyBox({{16, 14}, 0}, {SteelHelmet, WarBoots}),
        };
    }
};

}  // namespace

Ref<Plot> makeFB_Plot1() { return make<FB_Plot1>(); }
