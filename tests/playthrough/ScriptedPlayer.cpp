// The scripted player outside the battle.

#include "playthrough/ScriptedPlayer.h"

#include "game/camp/StorageGrid.h"
#include "game/camp/WeaponUpgrade.h"
#include "game/plots/StageKit.h"

namespace {

constexpr int kWeaponTab = 2;
constexpr int kEquipmentTab = 3;
constexpr int kRosterRows = 10;

}  // namespace

ScriptedPlayer::ScriptedPlayer(std::uint64_t seed)
    : GameTest({.packageFolder = MISTIDE_PACKAGE_FOLDER, .seed = seed}) {}

bool ScriptedPlayer::isOpen(std::string_view window) {
    // Windows are told by class name, and only the direct children of the three layers are looked
    // at.
    const auto isIt = [window](const Ref<Node>& node) { return node->className() == window; };
    return anyOf(Game::MC->children(), isIt) || anyOf(Game::STAGE->children(), isIt) ||
           anyOf(Game::ROOT->children(), isIt);
}

void ScriptedPlayer::command(std::string_view label) {
    // The base's pick comes first, so a row that cannot be picked throws before the deed is
    // counted.
    GameTest::command(label);
    ++deeds[std::string(label)];
}

int ScriptedPlayer::liveAtRest() {
    constexpr int kLongestLoop = 300;
    game.move({0, 0});
    // The reading before the loop counts too, so the result is the least of 301 readings, with the
    // pointer left in the corner.
    int fewest = Object::liveCount();
    for (int frame = 0; frame < kLongestLoop; ++frame) {
        game.frames();
        fewest = std::min(fewest, Object::liveCount());
    }
    return fewest;
}

void ScriptedPlayer::outfit() {
    for (int position = 0; position < std::ssize(Rw::t_rw); ++position) equip(position);
    // `std::exchange` stores the present money and gives back that of the pass before, so the
    // passes end once one has spent nothing. With 500, then 300, then still 300, it compares 0
    // with 500, 500 with 300 and 300 with 300: two passes. With no money there is none.
    for (int before = 0; std::exchange(before, Game::money) != Game::money;) {
        for (int position = 0; position < std::ssize(Rw::t_rw); ++position) upgradeWeapon(position);
    }
    tap("s1");
}

void ScriptedPlayer::openMember(int tab, int position) {
    tap(cat("s", tab));
    while (!textOf("info.tf_page").starts_with("1/")) tap("info.b_up");
    // The list is at its first page by now. Position 23 takes two taps down and then row 3.
    for (int page = 0; page < position / kRosterRows; ++page) tap("info.b_down");
    tap(cat("info.b", position % kRosterRows));
}

/// By one level, of the strongest weapon that it can use from the start of a battle.
void ScriptedPlayer::upgradeWeapon(int position) {
    if (Game::money < WeaponUpgrade::kCost) return;
    openMember(kWeaponTab, position);
    const Rw& unit = *Rw::t_rw[position];
    // Searches from the last row upwards and stops at row 0 whether or not that one qualifies, so
    // `row` is a valid index for any unit with a weapon.
    int row = static_cast<int>(unit.wp.size()) - 1;
    while (row > 0 && !(unit.wp[row].isOrdinary() && unit.canAfford(unit.wp[row]))) --row;
    tap(cat("wp.b", row));
    tap("improveWp.btn");
}

/// Fills its empty places from the storage's first page.
void ScriptedPlayer::equip(int position) {
    openMember(kEquipmentTab, position);
    const Rw& unit = *Rw::t_rw[position];
    for (int cell = 0; cell < std::min<int>(StorageGrid::kCells, Rw::t_zb.size()); ++cell) {
        const EquipmentRow& item = Rw::t_zb[cell];
        // The unit's place is read anew for each cell: once a tap has filled it, a second item for
        // the same part is passed over.
        if (!item.jbEquipped && unit.zb[item.zbPart] == Rw::kNoItem) tap(cat("c", cell));
    }
}
