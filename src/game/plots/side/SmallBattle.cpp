// The fight with a dungeon's guard: its force, scattered over an arena, against the whole party.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"
#include "game/save/SaveSlot.h"

namespace {

using namespace cast;

// Builds a battle from a table and the kind of guard met, won when the enemies are beaten and lost
// once a party member is missing. Each factory at the end hands over one table. setGroups() turns
// the rows that match Game::ss_mota.rw_index into units of man[0], still without cells. getMan()
// then draws a cell for each and places the group, so it has to run second.
constexpr int kMorale = 120;

/// Units of one kind in the force behind a kind of guard.
struct ForceRow {
    Character guard;
    Character who;
    int count;
    int level;
    AiOverride orders;
    std::vector<int> prizes;  ///< With any, each of them rolls a drop.
};
using Forces = std::vector<ForceRow>;

// clang-format off
const Forces kUnderTheCabin{
    // guard        who            count level
    {Imp,           Imp,           7,    3},
    {Imp,           Devil,         1,    3},
    {Devil,         Devil,         4,    3},
    {DemonLord,     DemonLord,     2,    13},
    {DemonLord,     Shade,         2,    14},
    {DemonLord,     Shade,         2,    14, kHold},
    {DemonLord,     DemonLord,     2,    13, kHold},
};

const Forces kUnderTheMountain{
    {Imp,           Imp,           2,    7},
    {Imp,           Bat,           2,    7},
    {Devil,         Imp,           4,    7},
    {Devil,         Bat,           2,    7},
    {Devil,         Devil,         2,    7},
    {UndeadSoldier, Imp,           2,    7},
    {UndeadSoldier, Bat,           2,    7},
    {UndeadSoldier, UndeadSoldier, 2,    7},
    {UndeadSoldier, UndeadGunner,  2,    7},
    {Brute,         Brute,         3,    8, {}, kEmperorGear},
    {Brute,         Imp,           2,    7},
};

const Forces kInTheCube{
    {Bat,           Imp,           4,    14},
    {Bat,           Bat,           4,    14},
    {DemonLord,     DemonLord,     1,    15},
    {Shade,         Shade,         1,    15, {}, kKnightGear},
};
// clang-format on

std::optional<std::vector<int>> rollDrop(const std::vector<int>& prizes) {
    if (prizes.empty()) return std::nullopt;
    // Rolled for each unit, not once per row: a 7 draws on the row's own prizes, a 15 on
    // kPlainGear, and a 20 or more brings nothing.
    const int roll = rollPercent();
    if (roll < 10) return f_get(prizes);
    if (roll < 20) return f_get(kPlainGear);
    return std::nullopt;
}

class SmallBattle final : public Plot {
public:
    SmallBattle(int slot, const Forces& forces) : Plot(slot, "XZC_Plot"), forces_(forces) {
        build();
    }

private:
    enum Event { Won = 1, Lost = 2 };

    void setGroups() override {
        for (const ForceRow& row : forces_) {
            // Rows for the same guard add up: a Devil under the mountain brings 4 imps, 2 bats and
            // 2 devils, all at level 7.
            if (row.guard != Game::ss_mota.rw_index) continue;
            for (int i = 0; i < row.count; ++i) {
                man[0].push_back({.manUnit = row.who,
                                  .manStats = {.level = row.level, .dq = kMorale},
                                  .manAi = row.orders,
                                  .manDrops = rollDrop(row.prizes)});
            }
        }
    }

    void getMan() override {
        std::vector<Cell> taken;
        for (ManRow& row : man[0]) {
            row.cell = drawOpenCell(taken);
            taken.push_back(row.cell);
        }
        place({0});
    }

    static Cell drawOpenCell(const std::vector<Cell>& taken) {
        // Ends only on a cell that is open to everyone and not yet taken, so the arena needs at
        // least as many open cells as the force has units.
        for (;;) {
            const Cell cell{randomBelow(Main::h), randomBelow(Main::w)};
            const bool isOpen = Main::mapArr[cell].dx.dxPass == Passage::Everyone;
            if (isOpen && !contains(taken, cell)) return cell;
        }
    }

    bool f_aim() override {
        // With 5 in sp_arr and 4 in p_arr the battle is lost. Tested first, so losing someone in
        // the check that also finds the enemies beaten is still a loss.
        if (Main::p_arr.size() < Main::sp_arr.size()) return fire(Lost);
        if (enemiesAreBeaten()) return fire(Won);
        return false;
    }

    // Not a copy: the table has to outlive the plot, as a namespace constant does.
    const Forces& forces_;
};

}  // namespace

Ref<Plot> makeXZC_Plot1() { return make<SmallBattle>(1, kUnderTheCabin); }
Ref<Plot> makeXZC_Plot2() { return make<SmallBattle>(2, kUnderTheMountain); }
Ref<Plot> makeXZC_Plot4() { return make<SmallBattle>(4, kInTheCube); }
