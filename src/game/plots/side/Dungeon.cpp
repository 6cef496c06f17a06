/*
 * Holds what the dungeons share: doors read from the maps, locks, stacked start slots, guards and
 * box rolls. The constructor gathers the doors, and the derived one then adds locks and exits and
 * calls `build`. That call has to wait, because virtual calls made from this constructor cannot
 * reach the derived `setGroups` and `setBox`.
 */
#include "game/plots/side/Dungeon.h"

namespace {

constexpr int kPartySize = 4;
constexpr int kPrizePercent = 20;

}  // namespace

Dungeon::Dungeon(int slot, int pages) : Plot(slot, cat("FB_Plot", slot)) {
    Game::mota = true;
    maxRw = kPartySize;
    // Set before the loop, since `mapOf` picks the form of the name by it: slot 1 with one page
    // reads FB_Map1, slot 2 with four pages starts at FB_Map2_0.
    t_page = pages;
    // The maps say where their doors lead, for the game to follow and the bake to paint.
    for (int page = 0; page < pages && pages > 1; ++page) {
        for (const MapFile::Mark& mark : readMap(mapOf(page)).marks) {
            if (mark.to) door.push_back({page, mark.cell, mark.to->page, mark.to->arrive});
        }
    }
}

std::string Dungeon::mapName() const { return mapOf(nowPage); }

std::string Dungeon::mapOf(int page) const {
    return t_page == 1 ? cat("FB_Map", index) : cat("FB_Map", index, "_", page);
}

void Dungeon::setLock() {
    for (const LockRow& row : lock) {
        const auto [cell, page] = row.lockCell;
        // Cells repeat from page to page, so a lock of another page must not be written here.
        if (page == nowPage) map[cell.row][cell.col] = TerrainCode::Lock;
    }
}

// All the slots share one cell, as the party walks as one.
void Dungeon::setStart(Cell cell) { man[kDeploySlots] = deploySlots(std::vector(maxRw, cell)); }

void Dungeon::addGuards(int page, const std::vector<Guards>& guards) {
    for (const Guards& kind : guards) {
        for (const Cell cell : kind.cells) {
            // Guards of every page join group 0, the one `getMan` places; the row's page tells
            // them apart.
            man[0].push_back(
                {.manUnit = kind.who, .manStats = lv(kind.level), .cell = cell, .page = page});
        }
    }
}

BoxRow Dungeon::keyBox(PagedCell at, const std::vector<int>& prizes, int materials) {
    BoxRow row{.boxCell = at.cell, .page = at.page, .boxDj = std::vector{kKeyItem}};
    // Rolls 0 to 19 of 0 to 99 give gear. Otherwise each material is drawn by itself, so two may
    // be an ore and a gem.
    if (rollPercent() < kPrizePercent) {
        row.boxZb = f_get(prizes);
    } else {
        row.boxCl.emplace(materials);
        for (int& material : *row.boxCl) material = f_get({cast::Ore, cast::Gem}).front();
    }
    return row;
}

BoxRow Dungeon::finalBox(PagedCell at, int percent, cast::Gear prize,
                         const std::vector<int>& others) {
    const bool lucky = rollPercent() < percent;
    return {.boxCell = at.cell,
            .page = at.page,
            .boxZb = lucky ? std::vector<int>{prize} : f_get(others)};
}
