/*
 * Walks the selected unit along a road, one timer tick at a time, and settles what follows.
 * MC_play takes the walker off the grid, goMap moves it and stopWalking enters it again where it
 * stands. An unhindered walk ends in arrive, which leads to an AI attack, a look around the
 * dungeon or the player's menu. In a dungeon a lock or a unit can end it early, in stopInFrontOf.
 */
#include "game/ARoad.h"
#include "game/Game.h"
#include "game/Gd.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/effect/Effects.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/script/TalkBox.h"
#include "game/table/Menu.h"

namespace {

LockRow* shutLockOn(Cell cell) {
    if (Main::mapArr[cell].terrain != TerrainCode::Lock) return nullptr;
    LockRow* lock = Main::plot().searchLock(cell);
    return lock && !lock->lockOpen ? lock : nullptr;
}

/// Keys are counted, never spent.
void tryLock(LockRow& lock) {
    const int keys = Main::plot().key;
    // Opening does not let the walker through at once; it still stops in front, and the next walk
    // can pass.
    lock.lockOpen = keys >= lock.lockNeed;
    const std::string refusal =
        cat("锁住了，解锁需要 ", lock.lockNeed, " 把钥匙。当前已拥有 ", keys, " 把钥匙。");
    TalkBox(*Game::tf).show(script::Narration{lock.lockOpen ? "门锁解除！" : refusal});
    Sounds::f_sound(lock.lockOpen ? "解锁" : "锁住了");
}

}  // namespace

bool Main::search(Cell goal, bool restricted) {
    const ARoad roads(mapArr, player->fly, restricted ? &md : nullptr);
    std::vector<Cell> road = roads.searchRoad(player->cell(), goal);
    if (road.empty()) return false;
    MC_play(std::move(road));
    return true;
}

void Main::MC_play(std::vector<Cell> road) {
    s_px = player->px;
    s_py = player->py;
    // The side is kept here while the walker is off the grid. Until stopWalking puts it back, its
    // cell reads as empty.
    s_dx3 = occupant(player->cell());
    setOccupant(player->cell(), SideNone);
    // The road comes goal first. Reversed, it starts with the next step and back() is the goal.
    roadList.assign(road.rbegin(), road.rend());
    timer_i = 0;
    _sp = spp;
    roadTimer->start();
}

void Main::goMap() {
    const Cell next = roadList[timer_i];
    if (Game::mota && isStoppedBy(next)) return stopInFrontOf(next);
    stepTowards(next);
    if (Game::mota) duiqi(player->position());
    if (timer_i == roadList.size()) arrive();
}

void Main::stepTowards(Cell next) {
    const Cell from = player->cell();
    // The cell changes only when the step is complete, so both ends of the line stay fixed. With
    // spp at 0.25, three ticks draw the way and the fourth puts the walker on the cell.
    if (_sp < 1) {
        player->moveTo(corner(from) + (corner(next) - corner(from)) * _sp);
        _sp += spp;
        return;
    }
    _sp = spp;
    putWalkerOn(next);
    make<Star>(from.col - next.col, from.row - next.row);
    if (!player->fly && mapArr[next].terrain == TerrainCode::Water) Sounds::f_sound("水中");
    ++timer_i;
}

void Main::putWalkerOn(Cell cell) {
    player->setCell(cell);
    player->moveTo(corner(cell));
    showManZt(*player);
}

void Main::stopWalking() {
    roadTimer->stop();
    setOccupant(player->cell(), s_dx3);
    clearQu();
    zt = BattleIdle;
}

void Main::arrive() {
    // Comes first, as an attack needs the walker back on the grid.
    stopWalking();
    if (AI || Game::mota) {
        s_map->showMan();
        Game::mota ? lookAround() : attackAfterWalk();
    } else {
        // Remembered so that f can take the walk back.
        ++moveZt;
        make<Menu>(*player);
    }
    duiqi(player->position());
}

// Exploring a dungeon.

bool Main::isStoppedBy(Cell next) const {
    // Shut locks and foes stop a walk anywhere, any other unit only on the goal.
    return shutLockOn(next) || isFoe(occupant(next)) ||
           (occupant(next) != SideNone && next == roadList.back());
}

void Main::stopInFrontOf(Cell next) {
    stopWalking();
    if (LockRow* lock = shutLockOn(next)) {
        tryLock(*lock);
    } else if (next == roadList.back() && isFoe(occupant(next))) {
        endMC = unitAt(next);
        make<Menu>(*player);
    } else {
        // A foe met on the way opens no menu; only one that was the goal does.
        lookAround();
    }
    s_map->showMan();
}

/// Doors and exits work only for a walk that was meant to end on them; boxes always do.
void Main::lookAround() {
    if (player->cell() == roadList.back()) {
        if (const auto door = plot().getDoor()) {
            // The door and page wait for the curtain, where turnPage uses them.
            Plot::nowDoor = door;
            Plot::nowPage = door->doorTo;
            changePage = true;
            mouseD = false;
            gd = make<Gd>(Gd::NewPage);
        }
        if (plot().getExit()) make<Menu>(*player);
    }
    plot().getBox();
}
