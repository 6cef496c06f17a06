// The fairy forest: three queens, and three bands that wake as the party explores. There is nothing
// to win but what they carry, and the party may withdraw at any time.

#include "game/SL.h"
#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

/// Reaching it is the event that brings in a band.
struct Region {
    int event;
    Cell first;
    Cell last;

    bool holds(Cell cell) const {
        return cell.row >= first.row && cell.row <= last.row && cell.col >= first.col &&
               cell.col <= last.col;
    }
};

constexpr Region kRegions[] = {
    {3, {0, 0}, {30, 10}},
    {4, {28, 14}, {38, 24}},
    {5, {35, 24}, {44, 34}},
};

std::optional<std::vector<int>> rollQueensDrop(Gear rare, Gear fine) {
    const int roll = rollPercent();
    if (roll < 10) return drops(rare);
    if (roll < 30) return drops(fine);
    if (roll < 70) return f_get(kPlainGear);
    return std::nullopt;
}

class FB_Plot3 final : public Plot {
public:
    FB_Plot3() : Plot(3, "FB_Plot3") {
        maxRw = 3;
        // The regions reached so far; a load brings back those of its slot.
        if (!Game::sl->loaded || !std::holds_alternative<std::vector<int>>(re)) {
            re = std::vector<int>{};
        }
        build();
    }

private:
    enum Event { Lost = 2 };

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Fairy, lv(10), {{29, 10}}}, {BigFairy, lv(11), {{28, 11}}},
            {Fairy, lv(10), {{12, 12}}}, {BigFairy, lv(11), {{13, 14}}},
            {Fairy, lv(10), {{12, 8}}},  {BigFairy, lv(11), {{13, 7}}},
            {Fairy, lv(10), {{24, 2}}},  {BigFairy, lv(11), {{25, 1}}},
            {Fairy, lv(10), {{23, 3}}},  {BigFairy, lv(11), {{22, 4}}},
        }, kHold);
        man[1] = troops(SideEnemy, {
            {Fairy, lv(10), {{31, 19}}}, {BigFairy, lv(11), {{32, 20}}},
            {Fairy, lv(10), {{33, 21}}}, {BigFairy, lv(11), {{31, 22}}},
            {Fairy, lv(10), {{24, 30}}}, {BigFairy, lv(11), {{25, 29}}},
                                         {BigFairy, lv(10), {{24, 22}}},
        }, kHold);
        man[2] = troops(SideEnemy, {
                                         {BigFairy, lv(11), {{40, 29}}},
            {Fairy, lv(10), {{38, 31}}}, {BigFairy, lv(11), {{39, 32}}},
            {Fairy, lv(10), {{30, 39}}}, {BigFairy, lv(11), {{31, 40}}},
            {Fairy, lv(10), {{24, 41}}}, {BigFairy, lv(11), {{25, 42}}},
            {Fairy, lv(10), {{17, 44}}}, {BigFairy, lv(11), {{18, 45}}},
        }, kHold);
        man[3] = deploySlots({{40, 12}, {32, 3}, {46, 22}});
        man[5] = troops(SideEnemy, {
            {FairyQueen, lv(12), {{23, 24}}, rollQueensDrop(QueenHat, PenanceBand)},
            {FairyQueen, lv(12), {{15, 10}}, rollQueensDrop(QueenShield, PenanceRing)},
            {FairyQueen, lv(12), {{21, 44}}, rollQueensDrop(QueenBoots, PenanceAnklet)},
        }, kHold);
        // clang-format on
    }

    void getMan() override { place({5}); }

    bool f_aim() override {
        if (partyIsLost()) return fire(Lost);
        const std::optional<int> event = f_aim_arr();
        return event && fire(*event);
    }

    /// The event of a region that someone has newly reached, which it notes in `re`.
    static std::optional<int> f_aim_arr() {
        for (const auto& unit : Main::p_arr) {
            for (const Region& region : kRegions) {
                if (!region.holds(unit->cell()) || !f_re(region.event)) continue;
                reached().push_back(region.event);
                return region.event;
            }
        }
        return std::nullopt;
    }

    /// The region has not been reached yet.
    static bool f_re(int event) { return !contains(reached(), event); }

    static std::vector<int>& reached() { return std::get<std::vector<int>>(re); }
};

}  // namespace

Ref<Plot> makeFB_Plot3() { return make<FB_Plot3>(); }
