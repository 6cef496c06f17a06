/*
 * Decides whether a slot that was read can be resumed, and names the first thing wrong with it. A
 * slot passes through in a fixed order: damage noted by the reader, whether it holds a battle, the
 * campaign, the battle on its stage, and last the pre-battle snapshot, which goes through the
 * campaign tests again. The helpers hand up a string literal for a fault or null for none, so the
 * first one found ends the search. The order matters: the map is measured only once the stage is
 * known to exist, and positions are compared only against that measured map.
 */
#include "game/save/SlotCheck.h"

#include <algorithm>
#include <set>

#include "game/rws/Cast.h"
#include "game/save/SlotFormat.h"

namespace {

// True for an empty list, so lists that may be empty need no case of their own.
bool all(const auto& values, auto test) { return std::all_of(values.begin(), values.end(), test); }

// Gives the first match, or null for a character outside the roster. The pointer leads into
// `slot.t_rw` and lasts only as long as that list stays unchanged.
const UnitRecord* rosterRecord(const SaveSlot& slot, int character) {
    for (const UnitRecord& member : slot.t_rw) {
        if (member.index == character) return &member;
    }
    return nullptr;
}

bool areDistinct(const std::vector<int>& values) {
    return std::set<int>(values.begin(), values.end()).size() == values.size();
}

// Units.

/// A row has the columns that the rules read for its kind.
bool isComplete(const WeaponRow& row) {
    // Equal ends are a valid range: 1 to 1 reaches exactly one distance.
    if (row.wpRange.min > row.wpRange.max) return false;
    const bool heals = row.subtype == WeaponSubtype::Heal;
    const bool supplies = row.subtype == WeaponSubtype::Supply;
    // A supply row needs no power, but a healing row does. What is tested is that the power is
    // there, not its size, so a power of 0 passes.
    if (row.isSupport()) return !row.isMap() && (supplies || (heals && row.wpPower));
    if (heals || supplies || !row.wpAnim) return false;
    // A field row takes its area from a burst or the whole range; a band is refused. It returns
    // here, so it needs neither power nor hit.
    if (row.isField()) return row.isMap() && row.wpMap.kind != WeaponShape::Band;
    return row.wpPower && row.wpHit;
}

bool hasSecondForm(int character) {
    return character == cast::Dundun || character == cast::Shuanghua;
}

// The numbers in `zb` mean different things by owner: for a character of the roster they are rows
// of the storage `t_zb`, for anyone else rows of the templates.
bool itemsExist(const UnitRecord& unit, const SaveSlot& slot, bool inParty) {
    const bool fromStorage = rosterRecord(slot, unit.index) != nullptr;
    // The double of a party member, fallen or hostile, does without the rows that are not there.
    if (fromStorage && !inParty) return true;
    // With 12 rows in storage a member may wear rows 0 to 11, and 12 fails; without a roster
    // record the bound is 30, for templates 0 to 29. Both counts are signed, so a negative row
    // passes.
    const auto rows = fromStorage ? std::ssize(slot.t_zb) : slot_format::kTemplate.max + 1;
    return all(unit.zb, [&](int row) { return row < rows; });
}

const char* unitFault(const UnitRecord& unit, const SaveSlot& slot, bool inParty) {
    // The format lets `bianShen` be 0 to 2 for anyone; that form 2 belongs to two characters only
    // is tested here.
    if (unit.bianShen == 2 && !hasSecondForm(unit.index)) return "a form that does not exist";
    if (!all(unit.wp, isComplete)) return "an incomplete weapon";
    if (!itemsExist(unit, slot, inParty)) return "a worn item that does not exist";
    return nullptr;
}

// The campaign: what a slot and its pre-battle snapshot have in common.

const char* rosterFault(const SaveSlot& slot) {
    std::vector<int> characters;
    for (const UnitRecord& member : slot.t_rw) characters.push_back(member.index);
    // An empty roster fails here too. Duplicates must be refused because `rosterRecord` stops at
    // the first match, which would leave a second record of the same character unread.
    if (!rosterRecord(slot, cast::kLeader)) return "a roster without the leader";
    if (!areDistinct(characters)) return "a character twice in the roster";
    return nullptr;
}

bool templatesAreInOrder(const std::vector<EquipmentRow>& templates) {
    int id = 0;
    // The counter is captured by reference and rises with each row, so the row at position 5 must
    // carry `zbId` 5. That lets a template's id serve as its position.
    return all(templates, [&](const EquipmentRow& item) { return item.zbId == id++; });
}

const char* campaignFault(const SaveSlot& slot) {
    // Stage 0 passes here because a snapshot may have it; `battleFault` refuses it for the slot
    // itself.
    if (slot.nowStage > 0 && !Plot::exists(cat("plots.Plot", slot.nowStage))) {
        return "progress beyond the last stage";
    }
    if (slot.all_zb && !templatesAreInOrder(*slot.all_zb)) return "templates out of order";
    if (const char* fault = rosterFault(slot)) return fault;
    for (const auto* list : {&slot.t_rw, &slot.pl, &slot.mc, &slot.pp, &slot.mmc, &slot.die_arr}) {
        // Compares addresses, not contents: only the roster and the player's own units must have
        // all their worn items in storage.
        const bool inParty = list == &slot.t_rw || list == &slot.pl;
        for (const UnitRecord& unit : *list) {
            if (const char* fault = unitFault(unit, slot, inParty)) return fault;
        }
    }
    return nullptr;
}

const char* snapshotFault(const SaveSlot& snapshot) {
    if (!snapshot.saved) return nullptr;  // The first stage has no camp before it.
    // The snapshot is taken in the camp, so none of the three modes may be on. Its units are not
    // tested against a map.
    if (snapshot.fb || snapshot.mota || snapshot.xzc) return "a snapshot that is not of the camp";
    return campaignFault(snapshot);
}

// The battle.

/// The size of a stage's map. It is read from the map's file, because making the stage would write
/// to the running game.
struct Extent {
    int rows = 0;
    int cols = 0;
    int pages = 1;

    // A unit that was never placed has row and column -1 and so is on no map. Callers whose rows
    // have no page leave it at 0, which tests the cell alone.
    bool has(Cell cell, int page = 0) const {
        return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < cols && page < pages;
    }
};

// Call this only for a stage that is known to exist, since the map's file is opened without a
// further test.
Extent extentOf(const SaveSlot& slot) {
    const auto fileOf = [](std::string_view map) {
        return platform::package().find(cat("maps/", map, ".map"));
    };
    const std::string name =
        slot.fb ? cat("FB_Map", slot.gameStage) : Plot::storyMapName(slot.gameStage);
    // Pages are counted up to the first gap: with `_0`, `_1` and `_2` in the package the count is
    // 3. Without a `_0` the count stays 0, the plain name is read, and the map has one page.
    int pages = 0;
    while (fileOf(cat(name, "_", pages))) ++pages;
    // Page 0 gives the size for every page.
    const TerrainGrid grid = MapFile::parse(*fileOf(pages ? name + "_0" : name)).terrain();
    return {static_cast<int>(grid.size()), static_cast<int>(grid[0].size()), std::max(pages, 1)};
}

/// Units of the roster stand where the roster's records say.
const UnitRecord& asLoaded(const UnitRecord& unit, SideCode side, const SaveSlot& slot) {
    // Only the player's side is looked up in the roster; a hostile double of a member keeps its
    // own record.
    const UnitRecord* member = side == SidePlayer ? rosterRecord(slot, unit.index) : nullptr;
    return member ? *member : unit;
}

const char* placementFault(const SaveSlot& slot, const Extent& map) {
    const auto isOnMap = [&](Cell cell) { return map.has(cell); };
    // Shared by all sides, so an enemy and an ally on one cell collide as well. The page is part
    // of the key: row 4, column 7 on pages 0 and 1 are two different cells.
    std::set<std::array<int, 3>> taken;
    for (const SideCode side : kSides) {
        for (const UnitRecord& record : slot.side(side)) {
            const UnitRecord& unit = asLoaded(record, side, slot);
            // Both places must fit, the one in the side's list and the one in the roster, as they
            // may differ for a member.
            if (!map.has(record.cell(), record.page) || !map.has(unit.cell(), unit.page)) {
                return "a unit outside the map";
            }
            // A member of the party may have brought a goal along from another map.
            if (side != SidePlayer &&
                !(all(unit.move_aim, isOnMap) && all(unit.s_move_aim, isOnMap))) {
                return "a goal outside the map";
            }
            // A dungeon's walker steps onto the enemy that it meets.
            if (slot.mota && side == SidePlayer) continue;
            if (!taken.insert({unit.page, unit.py, unit.px}).second) return "two units on one cell";
        }
    }
    return nullptr;
}

const char* furnishingFault(const SaveSlot& slot, const Extent& map) {
    const auto boxFits = [&](const BoxRow& box) {
        return map.has(box.boxCell, box.page.value_or(0));
    };
    const auto lockFits = [&](const LockRow& lock) {
        return map.has(lock.lockCell.cell, lock.lockCell.page);
    };
    const auto fieldFits = [&](const FieldRow& field) {
        return map.has({field.fieldRow, field.fieldCol});
    };
    // Saved boxes must come with the other three values. Presence counts, not size: a `key` of 0
    // is enough.
    if (slot.box && !(slot.t_box && slot.lock && slot.key)) return "boxes without the stage's keys";
    if (slot.box && !all(*slot.box, boxFits)) return "a box outside the map";
    if (slot.lock && !all(*slot.lock, lockFits)) return "a lock outside the map";
    if (!all(slot.s_dm, fieldFits)) return "a field outside the map";
    return nullptr;
}

/// The walker, and the party that its small battles will place.
bool explorersAreSound(const SaveSlot& slot) {
    // Exactly one unit walks, while `sp_arr` names the party by character. Each name must be there
    // once and have a roster record.
    return slot.pl.size() == 1 && !slot.sp_arr.empty() && areDistinct(slot.sp_arr) &&
           all(slot.sp_arr, [&](int character) { return rosterRecord(slot, character); });
}

const char* battleFault(const SaveSlot& slot) {
    // This test has to come first, because `extentOf` below opens the map of this very stage. Side
    // stage 3 is looked up as `plots.FB_Plot3`, story stage 3 as `plots.Plot3`.
    if (slot.nowStage == 0 ||
        !Plot::exists(cat(slot.fb ? "plots.FB_Plot" : "plots.Plot", slot.gameStage))) {
        return "a stage that does not exist";
    }
    // A dungeon is a side stage that also has an `XZC_Plot` of the same number. The saved mode
    // must agree in both directions.
    const bool isDungeon = slot.fb && Plot::exists(cat("plots.XZC_Plot", slot.gameStage));
    if (slot.mota != isDungeon) return "a mode that is not the stage's";
    if (isDungeon && !explorersAreSound(slot)) return "a dungeon without its party";

    const Extent map = extentOf(slot);
    if (slot.nowPage >= map.pages) return "a page that does not exist";
    if (const char* fault = placementFault(slot, map)) return fault;
    return furnishingFault(slot, map);
}

// A slot that fails here is reported as having no battle, not as damaged: for example one saved in
// camp, or in a small battle, where `xzc` is set.
bool holdsBattle(const SaveSlot& slot) {
    const bool fieldIsEmpty = all(kSides, [&](SideCode side) { return slot.side(side).empty(); });
    return slot.saved && slot.gameStage != 0 && !slot.xzc && !fieldIsEmpty;
}

}  // namespace

std::optional<SlotFault> faultOf(const MemorySlot& memory) {
    // Has to precede the battle test: a damaged result comes with an empty slot, which would
    // otherwise be reported as having no battle.
    if (memory.damage) return SlotFault{SlotFault::Damaged, cat("a bad value in ", *memory.damage)};
    const SaveSlot& slot = memory.slot;
    if (!holdsBattle(slot)) return SlotFault{SlotFault::NoBattle, "no battle to resume"};

    const char* fault = campaignFault(slot);
    if (!fault) fault = battleFault(slot);
    if (!fault && slot.ss) fault = snapshotFault(*slot.ss);
    if (!fault) return std::nullopt;
    return SlotFault{SlotFault::Damaged, fault};
}
