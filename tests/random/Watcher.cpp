/*
 * Checks the running game after each frame and throws at the first broken rule. While a battle
 * runs, acting units and open windows are checked on every such frame, but the occupied cells only
 * when the battle falls idle. Saves are read back whatever the scene, as soon as their text
 * changes. The frame's state goes into the digest last, so a frame that breaks a rule adds nothing
 * to it.
 */
#include "random/Watcher.h"

#include <algorithm>
#include <stdexcept>

#include "GameTest.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/save/SlotCheck.h"

namespace {

// Class names that count as windows. A class missing here goes unseen by `openWindows`, and so by
// the check for two open windows. The order is free, since the whole list is searched.
constexpr std::string_view kWindows[] = {
    "AimMC",   "BigMap", "DingWei", "DzWindow", "Ending",  "FB",        "GameOver", "Gd",
    "JS_List", "JobMC",  "Menu",    "Option",   "Produce", "Producing", "QianYan",  "Rw_list",
    "SL_MC",   "SellZb", "Tips",    "TongJi",   "Window",  "ZLP"};

[[noreturn]] void fault(const std::string& what) { throw std::runtime_error(what); }

std::string nameOf(Cell cell) { return cat("cell ", cell.row, ",", cell.col); }
std::string nameOf(const Rw& unit) { return cat(unit.id, " on ", nameOf(unit.cell())); }

/// The battle's own handlers run, and no load or page change is half done.
bool battleRuns() {
    return Game::zt == SceneBattle && !Game::turn && Main::timer && !Game::sl->loaded &&
           !Main::changePage;
}

// Filters its own copy, so the battle's list of the side keeps the units that are off the field.
Units unitsOnField(SideCode side) {
    Units units = Main::side(side);
    std::erase_if(units, [](const Ref<Rw>& unit) { return !Main::isOnField(*unit); });
    return units;
}

void checkAtRest(const Rw& unit) {
    if (!Main::mapArr.has(unit.cell())) fault(nameOf(unit) + " is off the map");
    if (!unit.onDisplay()) fault(nameOf(unit) + " is not shown");
    if (unit.hp <= 0) fault(nameOf(unit) + " has fallen but stays");
    if (unit.zt == UnitStriking) fault(nameOf(unit) + " strikes while another may act");
}

void checkOccupants() {
    for (const SideCode side : kSides) {
        for (const auto& unit : unitsOnField(side)) checkAtRest(*unit);
    }
    // Comes after the checks of single units, so that a unit off the map is reported by its name
    // first.
    if (const std::string problem = occupancyFault(); !problem.empty()) fault(problem);
}

/// A walker is known by its cell, which holds no code until the walk is over.
bool isActing(const Rw& unit) {
    return unit.zt == UnitStriking ||
           (Main::isOnField(unit) && Main::occupant(unit.cell()) == SideNone);
}

void checkOneActs() {
    // A small battle's party is listed before it is on the grid.
    if (PlotMC::zt == ScriptPlacing || PlotMC::zt == ScriptBusy) return;
    // Carried over from one side to the next, so two units of different sides clash just as two of
    // the same side do.
    const Rw* acting = nullptr;
    for (const SideCode side : kSides) {
        for (const auto& unit : Main::side(side)) {
            if (!isActing(*unit)) continue;
            if (acting) fault(cat(nameOf(*acting), " and ", nameOf(*unit), " act at once"));
            acting = unit.get();
        }
    }
}

/// Two windows would both answer one click, and an idle battle would answer it too.
void checkOneListens() {
    std::vector<Node*> windows = openWindows();
    // The forecast waits behind the choice of a counter-attack.
    std::erase_if(windows, [](const Node* window) {
        // `Gd` never counts. `DzWindow` is left out only during the counter-attack choice: there,
        // it and one more window make one, while in any other state they make two and fail.
        const std::string_view name = window->className();
        return name == "Gd" || (name == "DzWindow" && Main::zt == BattleCounterPick);
    });
    if (windows.size() > 1) fault("two windows are open");
    if (!windows.empty() && Main::zt == BattleIdle) fault("the battle is idle under a window");
}

}  // namespace

std::vector<Node*> openWindows() {
    std::vector<Node*> windows;
    for (const Node* layer : {Game::ROOT.get(), Game::STAGE.get(), Game::MC.get()}) {
        // Goes backwards because the last child of a layer lies on top. Only direct children are
        // looked at, not windows nested deeper.
        for (auto each = layer->children().rbegin(); each != layer->children().rend(); ++each) {
            const std::string_view name = (*each)->className();
            if (name.empty() || !(*each)->visible) continue;
            if (std::count(std::begin(kWindows), std::end(kWindows), name)) {
                windows.push_back(each->get());
            }
        }
    }
    return windows;
}

std::string describeGame() {
    const char* mode = Game::xzc ? "small battle" : Game::fb ? "side stage" : "stage";
    // The unary plus turns a state code into a plain number for `cat`.
    std::string line =
        cat("scene ", +Game::zt, ", ", mode, " ", Game::gameStage, ", battle ", +Main::zt,
            ", script ", +PlotMC::zt, ", round ", Main::round, ", turn ", +Main::turn);
    if (Main::AI) line += " AI";
    for (const Node* window : openWindows()) line += cat(", ", window->className());
    return line;
}

void Watcher::afterFrame() {
    const bool inBattle = battleRuns();
    const bool idle = inBattle && Main::zt == BattleIdle;
    if (inBattle) {
        checkOneActs();
        checkOneListens();
    }
    // Checks only on the frame that turns idle. Any frame outside a running battle clears
    // `wasIdle_`, so a battle that comes back idle after a load is checked again.
    if (idle && !wasIdle_) checkOccupants();
    wasIdle_ = idle;
    checkSaves();
    takeIn();
}

/// Reads each newly written slot as the next run of the game would.
void Watcher::checkSaves() {
    const auto written = store_.texts.find("slg");
    if (written == store_.texts.end() || written->second == checkedStore_) return;
    checkedStore_ = written->second;

    Store reread;
    if (store_.texts.contains("slg.damaged")) fault("the store cannot be read");
    for (int number = 1; number <= SL::kMemorySlots; ++number) {
        const std::string& text = reread.slotText(number);
        // Remembers the new text and compares the old one in a single step, so saving slot 3 alone
        // has only slot 3 parsed again. The array has one place more than there are slots, which
        // lets the slot number serve as index.
        if (std::exchange(checkedSlots_[number], text) == text) continue;
        const MemorySlot slot = readSlot(text);
        if (slot.isEmpty()) continue;
        if (const auto refusal = faultOf(slot)) {
            fault(cat("slot ", number, " was written with ", refusal->detail));
        }
    }
}

void Watcher::takeIn() {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    // Each value is mixed in before the multiplication, so order counts: from 0, the values 1, 2
    // give (P ^ 2) * P, but 2, 1 give (2P ^ 1) * P. The unsigned product wraps around, and a
    // negative value is widened with its sign.
    const auto add = [this](std::initializer_list<int> values) {
        for (const int value : values) digest_ = (digest_ ^ value) * kPrime;
    };
    add({Game::zt, Main::zt, PlotMC::zt, PlotMC::n, Main::round, Game::money, Object::liveCount()});
    for (const SideCode side : kSides) {
        for (const auto& unit : Main::side(side)) {
            add({unit->index, unit->px, unit->py, unit->hp, unit->mp, unit->dq, unit->exp});
        }
    }
}
