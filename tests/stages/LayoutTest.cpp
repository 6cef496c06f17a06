// The stages' tables against their maps.

#include <deque>

#include "StageTest.h"

namespace {

using namespace cast;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// Bounds are checked by at(), so a cell off the map throws here. Code that may hold such a cell
// has to go through isWalkable, which tests the bounds first.
const TerrainRow& groundOf(const TerrainGrid& map, Cell cell) {
    return TerrainRow::of(map.at(cell.row).at(cell.col));
}

// The order of the tests matters: groundOf runs only once the cell is known to lie on the map. The
// width comes from the first row, so the grid must be a rectangle with at least one row. The false
// passed to admits asks for a unit that does not fly. Lock cells get no special treatment here;
// areaOf and Reach deal with them in their own ways.
bool isWalkable(const TerrainGrid& map, Cell cell) {
    return cell.row >= 0 && cell.row < std::ssize(map) && cell.col >= 0 &&
           cell.col < std::ssize(map.front()) && groundOf(map, cell).admits(false);
}

/// The four cells that share a side with it, on the map or not.
std::array<Cell, 4> sidesOf(Cell cell) {
    const auto [row, col] = cell;
    return {{{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}};
}

// The map file is chosen by mapName(), which follows Plot::nowPage in a stage of several pages, so
// the caller sets the page before asking. Cells come back in file order, and a kind that the map
// never uses gives an empty list.
std::vector<Cell> marksOf(const Plot& plot, std::string_view kind) {
    std::vector<Cell> cells;
    const auto file = MapFile::parse(platform::package().get(cat("maps/", plot.mapName(), ".map")));
    for (const MapFile::Mark& mark : file.marks) {
        if (mark.kind == kind) cells.push_back(mark.cell);
    }
    return cells;
}

/// Every page's grid, with its locks drawn.
std::vector<TerrainGrid> pagesOf(Plot& plot) {
    std::vector<TerrainGrid> pages;
    // The shared page number is itself the loop counter, because getMap and setLock work on the
    // page it names. The plot has to be built already, so that t_page is its page count.
    for (Plot::nowPage = 0; Plot::nowPage < Plot::t_page; ++Plot::nowPage) {
        Main::changePage = true;
        plot.getMap();
        plot.setLock();
        // This stores a copy, which matters because the next round draws another page into the
        // same plot.map. When the loop is done plot.map still holds the last page.
        pages.push_back(plot.map);
    }
    // The page number goes back to the first page whatever it was before the call, so a caller
    // that was on another page has to set it again.
    Main::changePage = false;
    Plot::nowPage = 0;
    return pages;
}

/// Where a walker gets to from a cell of the first page, through doors and round what is `shut`.
class Reach {
public:
    // With nothing shut, locks and guards are walked through as if they were absent. Tests use
    // that to ask whether a place is joined to the start at all. The pages are drawn once and
    // kept, since every step of the search looks at them.
    Reach(Plot& plot, Cell start, std::vector<PagedCell> shut = {})
        : shut_(std::move(shut)), pages_(pagesOf(plot)) {
        // The search is breadth first and runs to its end inside the constructor, so has() is a
        // mere lookup. A start cell that is shut or not walkable never enters the queue, and then
        // has() is false for every place.
        for (visit({start, 0}); !open_.empty(); open_.pop_front()) spread(plot, open_.front());
    }

    bool has(PagedCell at) const { return seen_.contains({at.page, at.cell.row, at.cell.col}); }

private:
    void spread(const Plot& plot, PagedCell from) {
        for (const Cell next : sidesOf(from.cell)) visit({next, from.page});
        // A door row works one way only: standing on doorCell of page doorFrom leads to doorArrive
        // on page doorTo. The way back needs a row of its own. Stepping to the sides stays
        // possible from a door cell too.
        for (const DoorRow& door : plot.door) {
            if (PagedCell{door.doorCell, door.doorFrom} == from)
                visit({door.doorArrive, door.doorTo});
        }
    }

    // Walkability comes first because sidesOf also yields cells off the map. The page number is
    // not checked, so a door must name a page that exists.
    void visit(PagedCell at) {
        if (!isWalkable(pages_[at.page], at.cell)) return;
        if (std::find(shut_.begin(), shut_.end(), at) != shut_.end()) return;
        // A cell is marked as seen when it is queued, not when it is taken out. It therefore
        // enters the queue at most once, and doors that lead in a circle cannot keep the search
        // going.
        if (seen_.insert({at.page, at.cell.row, at.cell.col}).second) open_.push_back(at);
    }

    // Places that are refused although their ground would bear a walker, such as locks not yet
    // opened or a guard under test.
    std::vector<PagedCell> shut_;
    std::vector<TerrainGrid> pages_;
    // Page, row and column as an array, because std::set needs an ordering and std::array brings
    // one.
    std::set<std::array<int, 3>> seen_;
    // Places already marked as seen whose neighbours and doors have still to be tried.
    std::deque<PagedCell> open_;
};

/// The walkable cells joined to the cell on its own page, with shut locks for walls.
std::vector<Cell> areaOf(const TerrainGrid& map, Cell from) {
    // The grid must come from pagesOf, which draws the locks; on a grid without them the flood
    // would run through every lock.
    const auto open = [&map](Cell cell) {
        return isWalkable(map, cell) && map[cell.row][cell.col] != TerrainCode::Lock;
    };
    // An empty result means that the cell is off the map, a wall or a lock. The floor test below
    // counts open cells by this.
    if (!open(from)) return {};
    std::vector<Cell> area{from};
    std::set<std::pair<int, int>> seen{{from.row, from.col}};
    // The list is both the result and the queue. It is walked by index because push_back may move
    // the elements, which would break an iterator or a reference into it.
    for (size_t next = 0; next < area.size(); ++next) {
        for (const Cell near : sidesOf(area[next])) {
            if (open(near) && seen.insert({near.row, near.col}).second) area.push_back(near);
        }
    }
    return area;
}

// The page of a box is optional and is dereferenced here, so only boxes that name their page may
// be passed.
PagedCell placeOf(const BoxRow& box) { return {box.boxCell, *box.page}; }
// The party starts from the first row of the group kDeploySlots, which must not be empty.
Cell startOf(const Plot& plot) { return plot.man[Plot::kDeploySlots].front().cell; }

class Layout : public StageTest {
protected:
    // The story state is set before any stage is built, since what a stage contains can depend on
    // it, as the growing wave pool shows.
    Layout() { toCamp(12); }

    /// Opens every lock that the keys within reach allow, again and again. Gives the keys in hand
    /// at each step, and expects every box to be within reach at the last.
    static std::vector<int> solve(Plot& dungeon) {
        const std::vector<TerrainGrid> pages = pagesOf(dungeon);
        std::vector<int> steps;
        // Each round searches afresh with the locks that the present number of keys leaves shut.
        // Keys are counted, not used up, so the shut locks only become fewer and the count cannot
        // fall. The loop ends when a round finds as many keys as it began with. If dungeon 1 gives
        // 2 keys with none in hand, 3 with two, and 3 again with three, the result is {2, 3}.
        for (int keys = 0;;) {
            std::vector<PagedCell> shut;
            for (const LockRow& lock : dungeon.lock) {
                // A lock opens at exactly the number it needs: one that needs 3 is shut with 2
                // keys and open with 3.
                if (lock.lockNeed > keys) shut.push_back(lock.lockCell);
            }
            const Reach reach(dungeon, startOf(dungeon), shut);
            int found = 0;
            // The && turns each box into 0 or 1, so this counts the boxes with boxDj set that are
            // within reach.
            for (const BoxRow& box : dungeon.box) found += box.boxDj && reach.has(placeOf(box));
            // Every exit that can be stood on is open from the start.
            for (const ExitCell& exit : dungeon.exit) {
                // An exit row on a cell where no walker can stand is let pass, since nobody could
                // use it in any case.
                EXPECT_TRUE(reach.has(exit) || !isWalkable(pages[exit.page], exit.cell))
                    << testing::PrintToString(exit.cell);
            }
            if (found == keys) {
                for (const BoxRow& box : dungeon.box) EXPECT_TRUE(reach.has(placeOf(box)));
                return steps;
            }
            steps.push_back(keys = found);
        }
    }

    /// Each pair is a box and the lock or guard that no way to it avoids.
    static void expectBehind(Plot& dungeon, const std::vector<std::pair<PagedCell, Cell>>& pairs) {
        for (const auto& [box, keeper] : pairs) {
            // Only the keeper is shut, and every other lock and guard is passable, so failing to
            // reach the box proves that all ways lead through that cell. The keeper is taken to be
            // on the box's page. A box that cannot be reached at all would pass as well, which is
            // why the tests call solve first: it expects every box to be reached.
            EXPECT_FALSE(Reach(dungeon, startOf(dungeon), {{keeper, box.page}}).has(box))
                << testing::PrintToString(box.cell) << " on page " << box.page;
        }
    }
};

// These are the stages whose rows are tested against one grid and one start. The dungeons are kept
// out because their guards are spread over several pages; the first test adds them to a copy of
// the list.
const std::vector<std::string> kFieldStages{"Plot1",  "Plot2",  "Plot3",  "Plot4",   "Plot5",
                                            "Plot6",  "Plot7",  "Plot8",  "Plot9",   "Plot10",
                                            "Plot11", "Plot12", "Plot13", "FB_Plot3"};

TEST_F(Layout, BoxesDoorsAndExitsAreWhereTheMapsPaintThem) {
    std::vector<std::string> names = kFieldStages;
    names.insert(names.end(), {"FB_Plot1", "FB_Plot2", "FB_Plot4", "FB_Plot11"});
    for (const std::string& name : names) {
        const Ref<Plot> plot = build(name);
        // The page number must move with the loop because marksOf picks its map file by it.
        // Building the plot comes first, as that settles t_page.
        for (Plot::nowPage = 0; Plot::nowPage < Plot::t_page; ++Plot::nowPage) {
            const int page = Plot::nowPage;
            SCOPED_TRACE(cat(name, " page ", page));
            std::vector<Cell> boxes, doors, exits;
            for (const BoxRow& box : plot->box) {
                if (box.page == page) boxes.push_back(box.boxCell);
            }
            for (const DoorRow& door : plot->door) {
                if (door.doorFrom == page) doors.push_back(door.doorCell);
            }
            for (const ExitCell& exit : plot->exit) {
                if (exit.page == page && isWalkable(plot->map, exit.cell))
                    exits.push_back(exit.cell);
            }
            // The match ignores order but counts duplicates. It fails both for a painted mark
            // without a table row and for a row without a mark, or for a cell listed twice on one
            // side only.
            EXPECT_THAT(marksOf(*plot, "box"), UnorderedElementsAreArray(boxes));
            EXPECT_THAT(marksOf(*plot, "door"), UnorderedElementsAreArray(doors));
            EXPECT_THAT(marksOf(*plot, "exit"), UnorderedElementsAreArray(exits));
        }
    }
}

TEST_F(Layout, EveryRowStartsOnGroundThatBearsItAndWalkersCanMeet) {
    for (const std::string& name : kFieldStages) {
        const Ref<Plot> plot = build(name);
        // No locks are shut, so this asks for a connection and not for an order of opening.
        // Building it also redraws plot->map, the grid that is tested below.
        const Reach reach(*plot, startOf(*plot));
        // The group has to be a reference, because its address is compared with that of man[4]
        // below. The address of a copy would never match.
        for (const ManGroup& group : plot->man) {
            for (const ManRow& row : group) {
                SCOPED_TRACE(cat(name, " ", testing::PrintToString(row.cell)));
                // A unit that can fly but is marked as landed is held to a walker's standard: its
                // cell must bear someone on foot.
                const bool flies = Rw::create(row.manUnit)->fly && !row.manStats.landed;
                EXPECT_TRUE(groundOf(plot->map, row.cell).admits(flies));
                // Two of stage 12's bands come down by air from plateaus that no path leads to.
                const bool onPlateau = name == "Plot12" && &group == &plot->man[4];
                // A row passes if its cell can be walked to, if it belongs to the plateau bands,
                // or if its cell bars walkers anyway, as with a flier over ground that only fliers
                // can cross.
                EXPECT_TRUE(reach.has({row.cell}) || onPlateau || !isWalkable(plot->map, row.cell));
            }
        }
        for (const BoxRow& box : plot->box) {
            EXPECT_TRUE(reach.has(placeOf(box)))
                << name << " " << testing::PrintToString(box.boxCell);
        }
    }
}

TEST_F(Layout, ArenasHaveTheirOpenCells) {
    for (const auto& [name, expected] : {std::pair{"XZC_Plot1", 281},
                                         {"XZC_Plot2", 261},
                                         {"XZC_Plot4", 229},
                                         {"FB_Plot11", 181}}) {
        const Ref<Plot> plot = build(name);
        // Counts the cells that admit a walker, one for each. Painting a single wall cell of
        // XZC_Plot1 as floor would make 282 of the 281 and fail.
        int open = 0;
        for (const auto& row : plot->map) {
            for (const TerrainCode code : row) open += TerrainRow::of(code).admits(false);
        }
        EXPECT_EQ(open, expected) << name;
    }
}

TEST_F(Layout, Dungeon1OpensInOrder) {
    const Ref<Plot> dungeon = build("FB_Plot1");
    // Two keys can be had at the start and a third once two are in hand; the third adds no more,
    // which ends the list.
    EXPECT_EQ(solve(*dungeon), (std::vector{2, 3}));
    // A box listed twice has two keepers one behind the other. Each of them alone must cut it off,
    // so {21, 8} and {19, 8} both stand on every way to {19, 4}.
    expectBehind(*dungeon, {{{{19, 4}}, {21, 8}},
                            {{{19, 4}}, {19, 8}},
                            {{{19, 20}}, {19, 14}},
                            {{{19, 20}}, {19, 16}},
                            {{{16, 4}}, {16, 5}},
                            {{{16, 14}}, {16, 21}}});
}

TEST_F(Layout, Dungeon2OpensInOrder) {
    const Ref<Plot> dungeon = build("FB_Plot2");
    // Eight keys lie within reach before any lock is opened, and the ninth only after. The pairs
    // below name the page with each box, since the four floors use the same coordinates.
    EXPECT_EQ(solve(*dungeon), (std::vector{8, 9}));
    expectBehind(*dungeon, {{{{2, 4}, 0}, {3, 4}},
                            {{{2, 20}, 0}, {3, 20}},
                            {{{10, 10}, 0}, {9, 10}},
                            {{{14, 10}, 0}, {15, 10}},
                            {{{12, 22}, 1}, {12, 20}},
                            {{{10, 7}, 2}, {7, 11}},
                            {{{8, 18}, 2}, {11, 22}},
                            {{{13, 12}, 3}, {11, 6}},
                            {{{4, 13}, 3}, {7, 15}}});
}

TEST_F(Layout, Dungeon2FloorsSplitIntoTheirAreas) {
    // One separate region of a floor. The first cell in holds is the seed of the flood, so it must
    // be open ground: a lock or wall there would give an empty area. A region whose first and last
    // corners are equal, such as {2, 4}, is a closet of one cell.
    struct Area {
        int page;
        Cell first, last;         ///< The corners of its bounds.
        std::vector<Cell> holds;  ///< Its doors, boxes and guards, and the start and exit.
    };
    // clang-format off
    const Area areas[] = {
        {0, {0, 2},   {24, 22}, {{3, 12}, {0, 12}, {9, 5}, {9, 15}, {19, 9}, {19, 19},
                                 {11, 7}, {8, 19}, {18, 3}, {18, 15}}},
        {0, {2, 4},   {2, 4},   {{2, 4}}},
        {0, {2, 20},  {2, 20},  {{2, 20}}},
        {0, {8, 10},  {10, 10}, {{8, 10}, {10, 10}, {9, 10}}},
        {0, {14, 9},  {16, 10}, {{16, 9}, {14, 10}, {15, 10}}},
        {1, {4, 2},   {12, 11}, {{9, 5}, {8, 10}, {12, 2}}},
        {1, {4, 13},  {16, 22}, {{9, 15}, {16, 18}, {12, 22}, {12, 20}}},
        {1, {12, 11}, {14, 13}, {{13, 13}, {13, 12}}},
        {1, {15, 13}, {24, 22}, {{19, 19}, {16, 22}}},
        {1, {16, 2},  {24, 11}, {{16, 9}, {19, 9}, {16, 2}}},
        {2, {4, 2},   {12, 11}, {{12, 2}, {10, 7}, {7, 11}}},
        {2, {4, 11},  {14, 22}, {{13, 13}, {4, 22}, {7, 15}}},
        {2, {8, 13},  {24, 22}, {{16, 22}, {16, 15}, {8, 18}, {11, 22}}},
        {2, {16, 2},  {24, 11}, {{16, 2}, {16, 9}}},
        {2, {16, 18}, {17, 19}, {{16, 18}, {16, 19}}},
        {3, {4, 2},   {24, 13}, {{16, 9}, {13, 12}, {11, 6}}},
        {3, {4, 13},  {16, 19}, {{16, 19}, {4, 13}, {7, 15}}},
        {3, {4, 13},  {24, 22}, {{16, 15}, {4, 22}, {11, 21}}},
    };
    // clang-format on
    const Ref<Plot> dungeon = build("FB_Plot2");
    const std::vector<TerrainGrid> pages = pagesOf(*dungeon);
    std::vector<size_t> covered(pages.size());
    for (const Area& area : areas) {
        SCOPED_TRACE(cat("page ", area.page, " ", testing::PrintToString(area.holds.front())));
        const TerrainGrid& map = pages[area.page];
        const std::vector<Cell> cells = areaOf(map, area.holds.front());
        covered[area.page] += cells.size();
        // The bounds start inside out, so the first cell sets both corners. An empty area leaves
        // them that way and fails the comparison below.
        Cell first{INT_MAX, INT_MAX}, last{-1, -1};
        for (const Cell cell : cells) {
            first = {std::min(first.row, cell.row), std::min(first.col, cell.col)};
            last = {std::max(last.row, cell.row), std::max(last.col, cell.col)};
        }
        EXPECT_EQ(first, area.first);
        EXPECT_EQ(last, area.last);
        // Each listed cell of the same page is looked up in this area, and must be found exactly
        // when it belongs to this row. A gap in a wall that joins two areas therefore fails even
        // if the bounds happen to stay the same.
        for (const Area& other : areas) {
            if (other.page != area.page) continue;
            for (const Cell held : other.holds) {
                EXPECT_EQ(std::find(cells.begin(), cells.end(), held) != cells.end(),
                          &other == &area)
                    << testing::PrintToString(held);
            }
        }
    }
    // Between them the areas take in the whole floor: no way leads round them.
    for (size_t page = 0; page < pages.size(); ++page) {
        size_t open = 0;
        for (int row = 0; row < std::ssize(pages[page]); ++row) {
            for (int col = 0; col < std::ssize(pages[page][row]); ++col) {
                // Any cell that is neither wall nor lock has a non-empty area and counts once. A
                // region left out of the table makes covered too small, and two rows that flood
                // the same region make it too large.
                open += !areaOf(pages[page], {row, col}).empty();
            }
        }
        EXPECT_EQ(covered[page], open) << "page " << page;
    }
}

TEST_F(Layout, Dungeon4FacesOpenTheirCentresAsDescribed) {
    const Ref<Plot> dungeon = build("FB_Plot4");
    const std::vector<TerrainGrid> pages = pagesOf(*dungeon);
    // From the left by (11, 5), from the right by (11, 11).
    const std::pair<bool, bool> opens[] = {{true, true},   {true, false}, {true, false},
                                           {false, false}, {false, true}, {false, true}};
    for (size_t page = 0; page < pages.size(); ++page) {
        // The page number is the index into opens, so the table needs one entry for each face.
        // Page 3 has both sides closed.
        const std::pair sides{isWalkable(pages[page], {11, 5}), isWalkable(pages[page], {11, 11})};
        EXPECT_EQ(sides, opens[page]) << "page " << page;
    }
    // The two faces that share a plan and their doors differ only there.
    for (const auto& [face, twin] : {std::pair{4, 1}, {5, 2}}) {
        // Faces 4 and 1 open on opposite sides, {false, true} against {true, false}, so both side
        // cells must differ, and nothing else may. The scan goes row by row and then by column,
        // which gives the order of the expected list.
        std::vector<Cell> differ;
        for (int row = 0; row < std::ssize(pages[face]); ++row) {
            for (int col = 0; col < std::ssize(pages[face][row]); ++col) {
                if (pages[face][row][col] != pages[twin][row][col]) differ.push_back({row, col});
            }
        }
        EXPECT_EQ(differ, (std::vector<Cell>{{11, 5}, {11, 11}})) << "page " << face;
    }
}

TEST_F(Layout, Dungeon4OpensInOrder) {
    const Ref<Plot> dungeon = build("FB_Plot4");
    // All four keys are within reach at the start, so the second round finds four again and there
    // is only one step. Both keepers below stand on page 3, the face that is closed on its two
    // sides.
    EXPECT_EQ(solve(*dungeon), std::vector{4});
    expectBehind(*dungeon, {{{{11, 8}, 3}, {15, 8}}, {{{11, 8}, 3}, {17, 8}}});
}

TEST_F(Layout, EveryDoorHasOneBackAndEveryGuardAForce) {
    for (const int slot : {1, 2, 4}) {
        const Ref<Plot> dungeon = build(cat("FB_Plot", slot));
        const Reach reach(*dungeon, startOf(*dungeon));
        for (const DoorRow& door : dungeon->door) {
            // The way back must mirror the door in all four values. The door at {0, 2} on page 0
            // that arrives at {20, 2} on page 5 needs a row from {20, 2} on page 5 to {0, 2} on
            // page 0. Exactly one is expected, so a doubled row fails too.
            const auto leadsBack = [&](const DoorRow& back) {
                return back.doorFrom == door.doorTo && back.doorCell == door.doorArrive &&
                       back.doorTo == door.doorFrom && back.doorArrive == door.doorCell;
            };
            EXPECT_EQ(std::count_if(dungeon->door.begin(), dungeon->door.end(), leadsBack), 1);
        }
        for (const ManRow& guard : dungeon->man[0]) {
            EXPECT_TRUE(reach.has({guard.cell, *guard.page}));
            // The arena fills its enemy group according to the guard that was met, so the guard's
            // unit has to be set before the arena is built.
            Game::ss_mota.rw_index = guard.manUnit;
            EXPECT_FALSE(build(cat("XZC_Plot", slot))->man[0].empty());
        }
    }
}

// The map painter draws a door on the map's edge as a way off it, and any other as a stair up to a
// lower page or down to a higher one: so dungeon 2 needs stairs that reach only the next floor,
// and the faces of dungeon 4 their doors on the edges.
TEST_F(Layout, StairsJoinNeighbouringFloorsAndTheCubesDoorsLieOnItsEdges) {
    // Each way has a row for either direction, so 30 rows are fifteen stairs. The 24 rows of
    // dungeon 4 fit a cube: twelve edges, with a door on both sides of each.
    for (const auto& [name, doors, stairs] :
         {std::tuple{"FB_Plot2", 30, true}, std::tuple{"FB_Plot4", 24, false}}) {
        const Ref<Plot> dungeon = build(name);
        EXPECT_THAT(dungeon->door, SizeIs(doors)) << name;
        const std::vector<TerrainGrid> pages = pagesOf(*dungeon);
        for (const DoorRow& door : dungeon->door) {
            SCOPED_TRACE(
                cat(name, " page ", door.doorFrom, " ", testing::PrintToString(door.doorCell)));
            const auto [row, col] = door.doorCell;
            const TerrainGrid& map = pages[door.doorFrom];
            const bool onEdge = row == 0 || col == 0 || row + 1 == std::ssize(map) ||
                                col + 1 == std::ssize(map.front());
            EXPECT_EQ(onEdge, !stairs);
            // Only the stairs are held to this. A difference of exactly 1 also rules out a stair
            // that ends on its own floor.
            EXPECT_TRUE(!stairs || std::abs(door.doorTo - door.doorFrom) == 1) << door.doorTo;
        }
    }
}

TEST_F(Layout, BoxesAreRolledInTheirOwnOrderAndAFixedPrizeTakesNoDraw) {
    const double hit = Draws::percent(19), miss = Draws::percent(20);
    // Six prizes, a gem, a prize of three, an ore and a gem, and the lesser final prize.
    const Draws draws(
        {hit, hit, hit, hit, hit, hit, miss, 0.9, hit, 0.5, miss, 0.1, 0.9, miss, 0.9});
    const Ref<Plot> dungeon = build("FB_Plot2");
    // The fifteen values are used up as 6 + 2 + 2 + 3 + 2 over the ten boxes. The exact count is
    // what shows that a prize without a choice took no draw; one draw too many would also shift
    // every later box.
    EXPECT_EQ(draws.made(), 15);

    std::vector<std::vector<int>> contents;
    // Equipment is read if the box has it, otherwise materials, so each box must have one of the
    // two. The list is in table order, not in the order of the rolls: the ore and gem come ninth
    // in the draws but stand first here.
    for (const BoxRow& box : dungeon->box) contents.push_back(box.boxZb ? *box.boxZb : *box.boxCl);
    const std::vector<std::vector<int>> expected{
        {Ore, Gem},     {PenanceAnklet}, {LeatherCap}, {SteelHelmet}, {EmperorShield},
        {LeatherShoes}, {WarBoots},      {EmperorHat}, {Gem},         {EmperorShield}};
    EXPECT_EQ(contents, expected);
}

TEST_F(Layout, TheWavePoolGrowsWithTheStory) {
    const int sizes[] = {3, 10, 13, 15, 16, 19, 21, 26, 32, 34, 35, 40};
    Plot::em_lv = 50;
    // The story stage is itself the counter, because the pool is chosen by it while the stage is
    // being built. It starts at 1, hence the index minus one.
    for (Game::nowStage = 1; Game::nowStage <= 12; ++Game::nowStage) {
        // The groups are copied because the plot is a temporary that may end with this statement,
        // and because the list is cut down next.
        std::vector<ManGroup> waves = build("FB_Plot11")->man;
        std::erase_if(waves, [](const auto& group) {
            // Testing for empty first keeps group[0] from reading a row that does not exist. The
            // side of a group is taken from its first row.
            return group.empty() || group[0].manSide != SideEnemy;
        });
        EXPECT_THAT(waves, SizeIs(sizes[Game::nowStage - 1]));
    }
}

/// The units of each side once the first round's script has played, with a full deployment.
struct Opening {
    int stage;
    size_t party, enemies, allies, third;
};

class StoryOpening : public StageTest, public testing::WithParamInterface<Opening> {};

TEST_P(StoryOpening, PutsEveryoneOnTheCellOfItsRow) {
    const Opening& opening = GetParam();
    toStage(opening.stage);
    // Units may still appear or move while the opening script plays, so the counts are taken only
    // when AimMC is shown.
    proceedUntil([] { return shown("AimMC"); });
    EXPECT_THAT(Main::p_arr, SizeIs(opening.party));
    EXPECT_THAT(Main::mc_arr, SizeIs(opening.enemies));
    EXPECT_THAT(Main::pp_arr, SizeIs(opening.allies));
    EXPECT_THAT(Main::mmc_arr, SizeIs(opening.third));

    std::map<int, size_t> placed;
    for (const auto& each : Main::everyone()) {
        // Units are paired with rows by order: the first unit of a group belongs to row 0, the
        // next to row 1. The counter starts at 0 for a new group, and at() throws if a group has
        // more units than rows.
        const ManRow& row = Main::plot().man.at(each->group).at(placed[each->group]++);
        EXPECT_EQ(each->cell(), row.cell) << each->id;
    }
}

// clang-format off
const Opening kOpenings[] = {
    {1, 1, 2, 0, 0},    {2, 5, 14, 0, 0},    {3, 5, 20, 2, 0},    {4, 7, 23, 0, 1},
    {5, 7, 29, 0, 0},   {6, 8, 17, 0, 0},    {7, 9, 5, 0, 0},     {8, 10, 27, 0, 0},
    {9, 10, 36, 0, 0},  {10, 10, 68, 8, 0},  {11, 10, 31, 0, 0},  {12, 12, 39, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, StoryOpening, testing::ValuesIn(kOpenings),
                         [](const auto& info) { return cat(info.param.stage); });

}  // namespace
