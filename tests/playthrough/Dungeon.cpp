// The scripted player in a dungeon.

#include "game/battle/Spread.h"
#include "game/plots/StageKit.h"
#include "playthrough/ScriptedPlayer.h"

namespace {

constexpr int kMostWalks = 2000;

bool isDoor(Cell cell) {
    return anyOf(Main::plot().door, [cell](const DoorRow& door) {
        return door.doorFrom == Plot::nowPage && door.doorCell == cell;
    });
}

const LockRow* shutLockOn(Cell cell) {
    const LockRow* lock = Main::plot().searchLock(cell);
    return lock && !lock->lockOpen ? lock : nullptr;
}

/// An unopened box or, when none is left, an exit.
bool isGoal(Cell cell) {
    const Plot& plot = Main::plot();
    const PagedCell here{cell, Plot::nowPage};
    if (plot.box.empty()) return contains(plot.exit, here);
    return anyOf(plot.box, [&](const BoxRow& box) { return box.isAt(here); });
}

/// The ways from the explorer to all of the page that its keys open, guards or no guards.
class Ways {
public:
    explicit Ways(const Rw& explorer) : start_(explorer.cell()), from_(Main::h, Main::w) {
        from_[start_] = start_;
        spread(Main::mapArr, {start_}, Main::h * Main::w, [&](Cell last, Cell cell) {
            const LockRow* lock = shutLockOn(cell);
            if (from_[cell] || !Main::mapArr[cell].dx.admits(false)) return false;
            if (P_WITH_G(Main::mapArr[last], Main::mapArr[cell])) return false;
            if (lock && lock->lockNeed > Main::plot().key) return false;
            from_[cell] = last;
            cells.push_back(cell);
            return !isDoor(cell);
        });
    }

    /// Without the start, unless that is where it ends.
    std::vector<Cell> roadTo(Cell end) const {
        std::vector<Cell> road{end};
        while (*from_[road.front()] != start_) road.insert(road.begin(), *from_[road.front()]);
        return road;
    }

    std::vector<Cell> cells;  ///< Nearest first.

private:
    Cell start_;
    Grid<std::optional<Cell>> from_;
};

}  // namespace

void ScriptedPlayer::emptyDungeon() {
    // With nothing to do on a page, it takes the door that it has left alone the longest.
    std::map<std::tuple<int, int, int>, int> lastTaken;
    const auto taken = [&](Cell door) -> int& {
        return lastTaken[{Plot::nowPage, door.row, door.col}];
    };
    for (int walks = 1; untilMove(); ++walks) {
        if (walks == kMostWalks) throw std::runtime_error("lost in the dungeon");
        const Rw& explorer = *Main::p_arr.front();
        Ways ways(explorer);
        auto end = std::find_if(ways.cells.begin(), ways.cells.end(), isGoal);
        if (end != ways.cells.end()) {
            walk(ways.roadTo(*end));
            continue;
        }
        ways.cells.push_back(explorer.cell());
        std::erase_if(ways.cells, std::not_fn(isDoor));
        if (ways.cells.empty()) throw std::runtime_error("shut in");
        const Cell door = *std::min_element(ways.cells.begin(), ways.cells.end(),
                                            [&](Cell a, Cell b) { return taken(a) < taken(b); });
        int& mark = taken(door);
        const int page = Plot::nowPage;
        walk(ways.roadTo(door));
        if (Plot::nowPage != page) mark = walks;
    }
}

/// As far as the road runs straight and free, so that the game finds no other.
void ScriptedPlayer::walk(const std::vector<Cell>& road) {
    const Cell here = Main::p_arr.front()->cell();
    const auto isInLine = [here](Cell cell) {
        return cell.row == here.row || cell.col == here.col;
    };
    size_t last = 0;
    while (last + 1 < road.size() && isInLine(road[last + 1]) && !shutLockOn(road[last]) &&
           Main::occupant(road[last]) == SideNone) {
        ++last;
    }
    const bool meetsGuard = isFoe(Main::occupant(road[last]));
    const bool leaves = Main::plot().box.empty() && last + 1 == road.size() && isGoal(road[last]);
    if (shutLockOn(road[last])) ++deeds["lock"];
    game.cell(road[last]);
    until([] { return Main::zt != BattleBusy || isOpen("Menu") || isOpen("ZLP") || Main::gd; });
    if (!isOpen("Menu")) return;
    if (!meetsGuard) return command(leaves ? "撤离" : "取消");

    ++deeds["small battle"];
    command("战斗");
    if (fight() == Outcome::Lost) throw std::runtime_error("a small battle was lost");
}
