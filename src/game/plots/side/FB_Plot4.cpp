// The cube maze beside the bat cave: six faces, each with a door to its four neighbours.

#include "game/plots/Stages.h"
#include "game/plots/side/Dungeon.h"

namespace {

using namespace cast;

constexpr int kFaces = 6;
constexpr Cell kCentre{11, 8};

class FB_Plot4 final : public Dungeon {
public:
    FB_Plot4() : Dungeon(4, kFaces) {
        lock = {{{{15, 8}, 3}, 4}};
        exit = {{kCentre, 0}};
        // clang-format off
        door = {
            {0, {4, 0},   1, {0, 2}},    {0, {0, 2},   5, {20, 2}},
            {0, {20, 14}, 2, {0, 14}},   {0, {18, 16}, 4, {0, 2}},

            {1, {0, 2},   0, {4, 0}},    {1, {4, 16},  2, {4, 0}},
            {1, {18, 0},  5, {4, 0}},    {1, {20, 14}, 3, {4, 0}},

            {2, {4, 0},   1, {4, 16}},   {2, {0, 14},  0, {20, 14}},
            {2, {20, 2},  3, {0, 2}},    {2, {18, 16}, 4, {18, 0}},

            {3, {4, 0},   1, {20, 14}},  {3, {0, 2},   2, {20, 2}},
            {3, {20, 14}, 5, {0, 14}},   {3, {18, 16}, 4, {20, 14}},

            {4, {0, 2},   0, {18, 16}},  {4, {4, 16},  5, {18, 16}},
            {4, {18, 0},  2, {18, 16}},  {4, {20, 14}, 3, {18, 16}},

            {5, {4, 0},   1, {18, 0}},   {5, {0, 14},  3, {20, 14}},
            {5, {20, 2},  0, {0, 2}},    {5, {18, 16}, 4, {4, 16}},
        };
        // clang-format on
        build();
    }

private:
    void setGroups() override {
        setStart({10, 8});
        for (int face = 0; face < kFaces; ++face) {
            // clang-format off
            addGuards(face, {
                {Shade,     {{5, 8}}},
                {Bat,       {{3, 3}, {5, 1}, {17, 15}, {19, 13}}},
                {.who = DemonLord, .cells = {{17, 8}}, .level = 0},
            });
            // clang-format on
        }
    }

    /// The list runs face by face; the final box is rolled last.
    void setBox() override {
        box.resize(5);
        box[0] = keyBox({kCentre, 1}, kPlainGear);
        box[1] = keyBox({kCentre, 2}, {KnightHelmet});
        box[3] = keyBox({kCentre, 4}, {KnightShield});
        box[4] = keyBox({kCentre, 5}, {KnightBoots});
        box[2] = finalBox({kCentre, 3}, 30, EmblemOfLuxury, kPenanceGear);
    }
};

}  // namespace

Ref<Plot> makeFB_Plot4() { return make<FB_Plot4>(); }
