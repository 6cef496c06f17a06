// The cube maze beside the bat cave: six faces, each with a door to its four neighbours. The maps'
// doors say which face lies beyond each edge.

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
