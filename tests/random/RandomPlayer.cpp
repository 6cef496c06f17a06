/*
 * Plays by dice: `burst` picks a temper, then makes gestures with pauses between them until its
 * frames are used up. Each gesture needs a point from `aim`, which either looks for something that
 * gets the game on or takes almost anything in view. Aims with a purpose follow the game's state
 * from window to battle to camp, and fall back on `PlainPlayer`'s way out. All chance comes from
 * the one `Dice`, so the order and number of draws are part of what a seed reproduces.
 */
#include "random/RandomPlayer.h"

#include <map>
#include <stdexcept>

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/maps/S_map.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/save/SlotCheck.h"
#include "game/table/JS_List.h"
#include "game/table/Tips.h"

namespace {

using Paths = std::vector<std::string>;

/// The parts of a window that lead on. One that is named twice is twice as likely.
Paths waysOn(const Node& window) {
    // `Menu` has eight entries, three of them `b0`, so a single draw takes that row three times in
    // eight.
    static const std::map<std::string_view, Paths> ways{
        {"DzWindow", {"b_ok", "b_ok", "b_ok", "b_wp", "b_hb", "b_fy"}},
        {"FB", {"tips.ok", "tips.ok", "tips.ok", "m1", "m2", "m3", "m4", "m11"}},
        {"JS_List", {"js0", "js1", "js2", "js3", "js4", "js5"}},
        {"JobMC", {"ok"}},
        {"Menu", {"b0", "b0", "b0", "b1", "b1", "b2", "b3", "b4"}},
        {"Option", {"b_save", "b_save", "b_save", "b_load", "b_load", "b_load", "back", "end"}},
        {"Produce", {"mc0.btn", "mc1.btn", "mc3.btn", "mc5.btn", "c0", "c1"}},
        {"Rw_list", {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b_down", "ok"}},
        {"SL_MC", {"tips.yes", "tips.yes", "tips.yes", "b1", "b2", "b3", "b4", "back_btn"}},
        {"SellZb", {"ok"}},
        {"Tips", {"tt"}},
        {"Window", {"wp.b0", "wp.b1", "wp.b2", "wp.b3", "wp.b4"}}};
    const auto found = ways.find(window.className());
    // A window that is not in the table gives an empty list, and the caller then turns to the
    // plain way out.
    Paths paths = found == ways.end() ? Paths{} : found->second;
    for (std::string& path : paths) path = cat(window.className(), ".", path);
    return paths;
}

bool leadsAway(const Node& window) {
    if (window.className() != "Tips")
        return window.className() == "Option" || window.className() == "SL_MC";
    // The cast is sound because other classes have returned above. Frames count from 1 and modes
    // from 0, so frame 1 is mode 0. Questions about ending the turn or handing over to the
    // automatic battle belong to normal play and do not count as leaving.
    const int mode = static_cast<const Clip&>(window).frame() - 1;
    return mode != Tips::EndTurn && mode != Tips::AutoBattle;
}

/// The portal may save at any moment. The slot comes back as number 4.
void saveThroughCloud() {
    constexpr int kSlot = 4;
    if (Game::sl->loaded) return;
    // The event counts slots from 0 and `memorySlot` from 1, so index 3 comes back as slot 4.
    Game::portalEvents({std::string(PortalEvent::kSlotArrived),
                        PortalEvent::Slot{kSlot - 1, Game::sl->cloudSlotJson()}});
    const auto refusal = faultOf(Game::sl->memorySlot(kSlot));
    // Other refusals are accepted, since a save may be asked for when there is no battle to
    // resume. Only a damaged one is a fault.
    if (refusal && refusal->kind == SlotFault::Damaged) {
        throw std::runtime_error("a cloud save was made with " + refusal->detail);
    }
}

void gatherNamedParts(const Node& top, std::vector<const Node*>& parts) {
    for (const auto& node : top.children()) {
        // Skipping a node skips all that lies below it. The battle map is left out here because
        // its cells are aimed at separately.
        if (!node->visible || node->ignoresPointer || node == Main::MC) continue;
        if (!node->name.empty()) parts.push_back(node.get());
        // Nodes without a name are not targets themselves but are still searched for named parts.
        gatherNamedParts(*node, parts);
    }
}

Rect boxInView(const Node& node) { return node.toView()(node.bounds()).overlap(platform::kView); }

bool mapIsShown() { return Game::zt == SceneBattle && !Game::turn && Main::MC && Main::s_map; }

template <class Test>
std::vector<Cell> cellsOf(const Units& units, Test test) {
    std::vector<Cell> cells;
    for (const auto& unit : units) {
        if (Main::isOnField(*unit) && test(*unit)) cells.push_back(unit->cell());
    }
    return cells;
}

std::vector<Cell> cellsOf(const Units& units) {
    return cellsOf(units, [](const Rw&) { return true; });
}

std::vector<Cell> markedCells(RangeMark mark) {
    std::vector<Cell> cells;
    for (int row = 0; row < Main::md.rows(); ++row) {
        for (int col = 0; col < Main::md.cols(); ++col) {
            if (Main::md[{row, col}] == mark) cells.push_back({row, col});
        }
    }
    return cells;
}

/// The marked cells on which somebody stands, and the way back.
std::vector<Cell> targets() {
    std::vector<Cell> cells = markedCells(RangeMark::Target);
    // A weapon with `isMap()` may be aimed at empty ground, so its marked cells all stay.
    if (!Main::player->weapon().isMap()) {
        std::erase_if(cells, [](Cell cell) { return Main::occupant(cell) == SideNone; });
    }
    // Never empty: with nobody to hit, the unit's own cell takes the order back.
    if (cells.empty()) cells.push_back(Main::player->cell());
    return cells;
}

bool mayBePersuaded(const Rw& unit) {
    return std::any_of(Plot::shuode.begin(), Plot::shuode.end(), [&unit](const ShuodeRow& talk) {
        // Reads `Main::player`, so it may be called only while a unit is being given its order.
        return !talk.used && talk.talker == Main::player->index && talk.target == unit.index;
    });
}

/// Enemies, boxes, doors, locks and exits.
std::vector<Cell> sights() {
    std::vector<Cell> cells = cellsOf(Main::mc_arr);
    const auto add = [&cells](Cell cell, int page) {
        if (page == Plot::nowPage) cells.push_back(cell);
    };
    const Plot& stage = Main::plot();
    // A box without a page counts as being on the present one, and so passes the filter in `add`.
    for (const BoxRow& box : stage.box) add(box.boxCell, box.page.value_or(Plot::nowPage));
    for (const DoorRow& door : stage.door) add(door.doorCell, door.doorFrom);
    for (const LockRow& lock : stage.lock) add(lock.lockCell.cell, lock.lockCell.page);
    for (const ExitCell& exit : stage.exit) add(exit.cell, exit.page);
    return cells;
}

}  // namespace

void RandomPlayer::burst(int frames) {
    // Both tempers hold for the whole burst, so that calm and hectic stretches alternate instead
    // of blending into one average.
    purpose_ = dice_.oneOf(std::array{30, 60, 80, 90});
    haste_ = dice_.oneOf(std::array{10, 50, 90});
    // The end is fixed at the start, but a gesture is not cut short: a long drag may run past it.
    for (const int end = hand_.framesPlayed() + frames; hand_.framesPlayed() < end;) {
        gesture();
        if (restless_ && dice_.below(200) == 0) saveThroughCloud();
        pause();
    }
}

void RandomPlayer::gesture() {
    const Point at = aim();
    // Out of 100: 70 single clicks, 8 quick series, 10 held presses, 10 drags, 1 stray release and
    // 1 mere move.
    const int kind = dice_.below(100);
    if (kind < 70) {
        hand_.click(at);
    } else if (kind < 78) {
        // No frame passes between these clicks, so the game gets them all at once.
        for (int clicks = dice_.between(2, 4); clicks > 0; --clicks) hand_.click(at);
    } else if (kind < 88) {
        hand_.press(at);
        pause();
        hand_.release(at);
    } else if (kind < 98) {
        drag(at);
    } else if (kind < 99) {
        hand_.release(at);  // The press was outside the game's window.
    } else {
        hand_.move(at);
    }
}

void RandomPlayer::drag(Point from) {
    hand_.press(from);
    for (int legs = dice_.between(1, 3); legs > 0; --legs) {
        pause();
        // Half of the legs stay near the pointer, as small drags do; the overlap keeps them within
        // the view.
        const Rect nearby = Rect{platform::pointer().x, platform::pointer().y, 1, 1}.grown(40);
        hand_.move(dice_.percent(50) ? aim() : dice_.within(nearby.overlap(platform::kView)));
    }
    pause();
    // Let go where the last leg ended, so the release brings no further jump.
    hand_.release(platform::pointer());
}

void RandomPlayer::pause() {
    // With a haste of 90, nine pauses in ten last 0 to 2 frames. At 0 the next input falls into
    // the same frame.
    hand_.wait(dice_.percent(haste_) ? dice_.below(3) : dice_.between(1, 20));
}

Point RandomPlayer::aim() {
    // The purpose is a chance in percent; when no purposeful point is found, any point will do.
    const auto point = dice_.percent(purpose_) ? aimWithPurpose() : std::nullopt;
    return point ? *point : aimAtAnything();
}

Point RandomPlayer::aimAtAnything() {
    const std::vector<Node*> windows = openWindows();
    std::optional<Point> point;
    // Half of the time an open window is disregarded, so that clicks also land on what lies beside
    // or behind it.
    if (!windows.empty() && dice_.percent(50)) {
        point = aimAtPartOf(*windows.front());
    } else if (!mapIsShown()) {
        point = aimAtPartOf(*Game::MC);
    } else {
        // A draw of 4 has no case: the point stays empty and becomes any pixel of the view, as it
        // does when a case finds nothing.
        switch (dice_.below(5)) {
            case 0: point = aimAtOneOf(cellsOf(Main::everyone())); break;
            case 1: point = aimAtOneOf(cellsOf(Main::p_arr)); break;
            case 2: point = aimAtPartOf(*Main::s_map); break;
            case 3: point = aimAtOneOf({"b_menu.option", "b_menu.aim", "b_menu.fin", "b_menu.AI"});
        }
    }
    return point ? *point : dice_.within(platform::kView);
}

std::optional<Point> RandomPlayer::aimWithPurpose() {
    std::optional<Point> point;
    if (const std::vector<Node*> windows = openWindows(); !windows.empty()) {
        const Node& top = *windows.front();
        // A calm player does not follow a window that leads out of the game in progress. The point
        // stays empty, and the way out below closes the window.
        if (restless_ || !leadsAway(top)) point = aimAtOneOf(waysOn(top));
    } else if (mapIsShown()) {
        point = aimInBattle();
    } else if (Game::zt == SceneCamp && !Game::turn) {
        point = aimAtPartOf(Game::MC->child("info"));
    }
    return point ? point : PlainPlayer(hand_).wayOut();
}

std::optional<Point> RandomPlayer::aimInBattle() {
    if (PlotMC::zt == ScriptChoice) return aimAtOneOf(Paths{"tf.s1", "tf.s2", "tf.s3"});
    // While the automatic battle runs there is nothing to order, which leaves the decision to the
    // plain way out.
    if (Main::AI) return std::nullopt;
    // Outside the listing state a unit is wanted, so it clicks on the cell of anyone on the field.
    if (JS_List::zt != JS_List::Listing) return aimAtOneOf(cellsOf(Main::everyone()));
    switch (Main::zt) {
        case BattleIdle: return aimOnOwnMove();
        case BattleMoveRange: return aimAtOneOf(destinations());
        case BattleTargeting:
        case BattleAreaPreview: return aimAtOneOf(targets());
        default: return std::nullopt;
    }
}

std::optional<Point> RandomPlayer::aimOnOwnMove() {
    if (restless_ && dice_.percent(8)) return aimAtOneOf(Paths{"b_menu.option"});
    if (Game::mota) return aimAtOneOf(sights());
    const auto ready = cellsOf(Main::p_arr, [](const Rw& unit) { return !unit.haveAction; });
    // Ends the round when everybody has acted, and now and then earlier, so that rounds with idle
    // units occur too.
    if (ready.empty() || dice_.percent(8)) return aimAtOneOf(Paths{"b_menu.fin", "b_menu.AI"});
    return aimAtOneOf(ready);
}

/// The reachable cells that lie nearest to something worth going to.
std::vector<Cell> RandomPlayer::destinations() {
    constexpr size_t kNearest = 3;
    std::vector<Cell> cells = markedCells(RangeMark::Reachable);
    // Enemies who can still be talked to by the acting unit come before all other goals.
    std::vector<Cell> goals = cellsOf(Main::mc_arr, mayBePersuaded);
    if (goals.empty()) goals = sights();
    if (goals.empty()) return cells;
    const Cell goal = dice_.oneOf(goals);
    // A stable sort leaves equally distant cells in the order of the grid, so the same dice lead
    // to the same cell.
    std::stable_sort(cells.begin(), cells.end(),
                     [goal](Cell a, Cell b) { return distance(a, goal) < distance(b, goal); });
    // The minimum keeps `resize` from adding cells when there are fewer than three. Distances 4,
    // 2, 2, 7 and 3 leave 2, 2 and 3.
    cells.resize(std::min(cells.size(), kNearest));
    return cells;
}

std::optional<Point> RandomPlayer::aimAtPartOf(const Node& top) {
    std::vector<const Node*> parts;
    gatherNamedParts(top, parts);
    if (parts.empty()) return std::nullopt;
    const Rect box = boxInView(*dice_.oneOf(parts));
    // A part scrolled out of the view has an empty box here, and the caller picks another point.
    return box.empty() ? std::nullopt : std::optional(dice_.within(box));
}

std::optional<Point> RandomPlayer::aimAtOneOf(const Paths& paths) {
    // Draws anew each time, with repeats possible, so the doubled names keep their weight. It may
    // give up although one of the paths is shown.
    for (size_t tries = paths.size(); tries > 0; --tries) {
        if (const Node* node = Driver::find(dice_.oneOf(paths))) return Driver::centreOf(*node);
    }
    return std::nullopt;
}

std::optional<Point> RandomPlayer::aimAtOneOf(const std::vector<Cell>& cells) {
    // `reach` may scroll the map, so a cell is drawn first and only that one is brought into view.
    return cells.empty() ? std::nullopt : std::optional(hand_.reach(dice_.oneOf(cells)));
}
