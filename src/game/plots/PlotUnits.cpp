// How a stage brings units onto the field, finds them and takes them off.

#include <climits>

#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/battle/Spread.h"
#include "game/effect/Effects.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"

namespace {

constexpr int kEntranceMs = 250;
constexpr int kExitMs = 500;
constexpr int kMarkMs = 1500;

// Does not hold while `fb` is set, whatever the stage number.
bool isStoryGroup(int group, int wantedStage, int wantedGroup) {
    return !Game::fb && Game::nowStage == wantedStage && group == wantedGroup;
}

/// The lady comes back changed once she has been beaten.
bool entersInSecondForm(int group) { return isStoryGroup(group, 12, 9); }

/// Friends are free of the curse, and so is stage 7's first wave; nightmares bear a light one.
void adjustCurse(Rw& unit) {
    // Reads the side and the group, so `f_addMan` has to set the group and enlist the unit before
    // calling this.
    if (inPlayerCamp(unit.zu_name) || isStoryGroup(unit.group, 7, 0)) unit.heihua = 0;
    if (Plot::inWaveChallenge() && unit.zu_name == SideEnemy) {
        unit.heihua = 1;
        // A cap rather than a value: 3 becomes 1, but 0 stays 0.
        unit.zyj = std::min(unit.zyj, 1);
    }
}

void applyRow(Rw& unit, const ManRow& row) {
    // The percentage is taken of what the unit has now: a party member with 60 HP and a `manHp` of
    // 50 enters with 30.
    unit.hp = unit.hp * row.manHp / 100;
    unit.mp = unit.mp * row.manMp / 100;
    unit.dq = row.manStats.dq;
    if (unit.canFly && row.manStats.landed) unit.fly = false;
    if (!Game::mota) unit.obey(row.manAi);
    // Row fields without a value leave the unit with what it brought along.
    if (row.page) unit.page = *row.page;
    if (row.manZb) unit.zb = *row.manZb;
    if (row.manDrops) unit.zlp = *row.manDrops;
}

void train(Rw& unit, const ManStats& stats) {
    for (size_t w = 0; w < unit.wp.size(); ++w) {
        // `exchange` stores the new level and returns the old one, so power changes only by the
        // difference: going from level 1 to 4 adds 3 × `wpp`. A weapon without a power value just
        // takes the level.
        const int gained = stats.weaponLevel - std::exchange(unit.wp_lv.at(w), stats.weaponLevel);
        if (auto& power = unit.wp[w].wpPower) *power += Rw::wpp * gained;
    }
    unit.level = stats.level;
    unit.setValue();
}

void withdraw(SideCode side, int character) {
    Units& units = Main::side(side);
    Rw* unit = Rw::findIn(units, character);
    if (!unit) return;
    Main::duiqi(unit->position());
    unit->detach();
    // The occupant must be read before the cell is freed below. It shows that the unit's side is
    // the one in turn, and then a unit that still had its action comes off `now_mc`.
    if (Main::occupant(unit->cell()) == Main::turn && unit->haveAction) --Main::now_mc;
    Main::setOccupant(unit->cell(), SideNone);
    // Comes last, because the steps above still need the unit.
    std::erase(units, unit);
}

}  // namespace

Rw* Plot::search_Rw(int index, const Units& units) { return Rw::findIn(units, index); }

Rw* Plot::search_Rw(int index) {
    // The order decides when a character stands on several sides: the third side wins over all
    // others, the player's over none.
    for (const SideCode side : {SideThird, SideEnemy, SideAlly, SidePlayer}) {
        if (Rw* unit = Rw::findIn(Main::side(side), index)) return unit;
    }
    return nullptr;
}

bool Plot::canStand(const Rw& unit, Cell cell) {
    // The bounds test goes first because the grid's index operator does not check.
    return Main::mapArr.has(cell) && Main::occupant(cell) == SideNone &&
           Main::mapArr[cell].dx.admits(unit.fly);
}

std::optional<Cell> Plot::change_wz(const Rw& unit, Cell from) {
    Grid<char> seen(Main::h, Main::w);
    // The start counts as seen and is thus never the answer, even when free; `f_addMan` tests it
    // beforehand.
    if (seen.has(from)) seen[from] = true;
    std::optional<Cell> nearest;
    spread(seen, {from}, INT_MAX, [&](Cell, Cell next) {
        // A cell the unit cannot stand on is still passed through, so the search gets beyond other
        // units and barriers. Once a cell is found, all further ones are turned down. If none is
        // found, the result stays empty.
        if (nearest || std::exchange(seen[next], true)) return false;
        if (canStand(unit, next)) nearest = next;
        return true;
    });
    return nearest;
}

void Plot::enlist(Rw& unit, SideCode side) {
    Units& units = Main::side(side);
    unit.zu_index = static_cast<int>(units.size()) - 1;
    unit.zu_name = side;
    units.push_back(&unit);
}

void Plot::showEntrance(SideCode side, size_t position) {
    const Units& units = Main::side(side);
    Main::showMan(units, side, position);
    make<DengChang>(*units[position]);
    Main::duiqi(units[position]->position());
}

void Plot::getMan_init(const ManGroup& group) {
    for (size_t row = 0; row < group.size(); ++row) f_addMan(group, row);
}

void Plot::place(std::initializer_list<int> groups) {
    for (const int group : groups) getMan_init(man.at(group));
}

void Plot::f_addMan(const ManGroup& group, size_t row, bool silent) {
    const ManRow& entry = group.at(row);
    // A party member from the roster is used itself and keeps its training; for all others a new
    // unit is created and trained to the row's levels.
    Rw* const member = entry.manSide == SidePlayer ? Rw::findIn(Rw::t_rw, entry.manUnit) : nullptr;
    const Ref<Rw> unit = member ? member : Rw::create(entry.manUnit);
    for (size_t number = 0; number < man.size(); ++number) {
        // The group is recognised by its address, so callers must hand over an element of `man`
        // itself. With a copy, the unit's group would not be set.
        if (&man[number] == &group) unit->group = static_cast<int>(number);
    }
    if (entersInSecondForm(unit->group)) unit->changeForm(2);

    // The pages of a dungeon share one grid's cells, so nobody is moved aside there.
    const bool stays = Game::mota || canStand(*unit, entry.cell);
    const std::optional<Cell> cell = stays ? entry.cell : change_wz(*unit, entry.cell);
    // Without a cell the unit is dropped before it has joined a side's list.
    if (!cell) return;
    unit->setCell(*cell);

    enlist(*unit, entry.manSide);
    adjustCurse(*unit);
    applyRow(*unit, entry);
    if (!member) train(*unit, entry.manStats);
    // In a dungeon only the first row of a group gets an entrance; the others are enlisted without
    // one.
    if (!silent && (!Game::mota || row == 0)) {
        showEntrance(entry.manSide, Main::side(entry.manSide).size() - 1);
    }
}

void Plot::addMan(std::vector<int> groups) {
    std::vector<std::pair<int, size_t>> rows;
    for (const int group : groups) {
        // Flattened into pairs so that one counter covers all groups: groups of 2 and 3 units make
        // five steps.
        for (size_t row = 0; row < man.at(group).size(); ++row) rows.emplace_back(group, row);
    }
    pace(kEntranceMs, rows.size(),
         [this, rows](size_t i) { f_addMan(man[rows[i].first], rows[i].second, false); });
}

void Plot::subMan(SideCode side, const std::optional<std::vector<int>>& indexes) {
    // The characters are listed beforehand, because `withdraw` erases from the very list they are
    // taken from.
    const std::vector<int> leaving = indexes.value_or(charactersOf(Main::side(side)));
    PlotMC::zt = ScriptBusy;
    Main::clearQu();
    pace(kExitMs, leaving.size(), [side, leaving](size_t i) { withdraw(side, leaving[i]); });
}

std::vector<int> Plot::charactersOf(const Units& units) {
    std::vector<int> characters;
    for (const auto& unit : units) characters.push_back(unit->index);
    return characters;
}

void Plot::drawQu(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) make<AimQu>(cell);
    // With no cells the camera stays put, but the script is still handed back after the delay.
    if (!cells.empty()) Main::duiqi(Main::corner(cells.back()));
    after(kMarkMs, [] { PlotMC::zt = ScriptWaitClick; });
}

// A new run cancels the one before, whose remaining steps are lost. Three units take three ticks;
// the fourth updates the minimap, stops the timer and hands the script back. With a count of 0 the
// first tick does that.
void Plot::pace(int milliseconds, size_t count, std::function<void(size_t)> step) {
    if (pacer_) pacer_->cancel();
    pacer_ = every(milliseconds, [this, count, step, next = size_t{0}]() mutable {
        if (next < count) return step(next++);
        Main::s_map->showMan();
        pacer_->cancel();
        PlotMC::zt = ScriptWaitClick;
    });
}
