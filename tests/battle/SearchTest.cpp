/*
 * Checks the searches on the battle map: the road between two cells, the move range with its
 * fringe, and the areas that weapons cover. Fixed sketches pin down single rules, with results
 * drawn as one symbol a cell so that a failure can be read as a map. Random grids from fixed seeds
 * then compare the game's road search with plainRoad() and its move range with plainMoveMarks(),
 * tie-breaks included.
 */
#include <gmock/gmock.h>

#include "PlainRoad.h"
#include "Sketch.h"
#include "game/ARoad.h"
#include "game/battle/Ranges.h"

namespace {

using testing::ElementsAre;

/// One symbol a cell: o reachable, x target, - passed, ! refused.
Sketch marksOf(const Area& area) {
    Sketch sketch(area.marks.rows());
    for (int row = 0; row < area.marks.rows(); ++row) {
        for (int col = 0; col < area.marks.cols(); ++col) {
            // The string is indexed by the value of RangeMark, so its symbols have to stay in the
            // order of that enum.
            sketch[row] += ".-ox!"[static_cast<int>(area.marks[{row, col}])];
        }
    }
    return sketch;
}

/// The move search and its fringe at their plainest, step by step as the rules tell: a list of
/// nodes expanded layer by layer, and a budget that ice may stretch once.
Grid<RangeMark> plainMoveMarks(const Grid<MapCell>& grid, Cell start, int speed, bool flying,
                               int fringe) {
    struct Node {
        Cell cell;
        int points;
        int firstDirection;  // -1 for none
    };
    Grid<RangeMark> marks(grid.rows(), grid.cols());
    const int own = grid[start].dx.dxSide;
    // The start is listed but not marked. It becomes reachable only if a neighbour has the points
    // to step back onto it, which is why a walker shut in on both sides, as in "X1%", leaves its
    // own cell untouched.
    std::vector<Node> nodes{{start, speed, -1}};
    std::vector<Cell> fringeNodes;
    int budget = speed;
    bool budgetGrew = false;
    std::array<bool, 4> hadFreeIce{};
    size_t layerBegin = 0;
    // The bound is inclusive so that cells reached with the last point are still expanded; their
    // failed steps are what puts them on the edge for the fringe. The bound also stops slides that
    // cost nothing.
    for (int layer = 0; layer <= budget; ++layer) {
        const size_t layerEnd = nodes.size();
        for (size_t k = layerBegin; k < layerEnd; ++k) {
            // A copy, because push_back below may move the list's storage.
            const Node node = nodes[k];
            const auto [row, col] = node.cell;
            const Cell around[] = {{row, col - 1}, {row, col + 1}, {row - 1, col}, {row + 1, col}};
            bool failed = false;
            for (int direction = 0; direction < 4; ++direction) {
                const Cell next = around[direction];
                // A cell keeps its first mark in this search, even if a later way would arrive
                // with more points. A neighbour marked earlier is not counted as a failure either.
                if (!grid.has(next) || marks[next] != RangeMark::Untouched) continue;
                const TerrainRow& ground = grid[next].dx;
                const int held = ground.dxSide;
                // Odd sides, 1 and 3, let each other pass. An even side passes only its own units
                // and empty cells.
                const bool mayPass = held == 0 || held == own || (own % 2 == 1 && held % 2 == 1);
                if (ground.dxPass == Passage::Nobody ||
                    (ground.dxPass == Passage::Fliers && !flying) || !mayPass) {
                    marks[next] = RangeMark::Refused;
                    failed = true;
                    continue;
                }
                // Neither a cliff nor a lack of points marks the cell, so it can still be entered
                // from another side. Only ground and occupants refuse it for good.
                if (!flying && P_WITH_G(grid[node.cell], grid[next])) {
                    failed = true;
                    continue;
                }
                int cost = flying ? 1 : ground.dxCost;
                if (!flying && ground.dxCost <= 0) {
                    // With points left, a step onto ice costs 1, except for one free step for each
                    // direction in which the walk first set out. Leaving the start has no such
                    // direction yet, so ice next to it is paid for. With no points left the step
                    // costs nothing, and only the layers end the slide: speed 1 on "1.****"
                    // expands layers 0 and 1 and so stops on the first ice cell.
                    if (node.points > 0) {
                        if (!budgetGrew) budget += 1 - ground.dxCost;
                        budgetGrew = true;
                        const bool free =
                            node.firstDirection >= 0 && !hadFreeIce[node.firstDirection];
                        if (free) hadFreeIce[node.firstDirection] = true;
                        cost = free ? 0 : 1;
                    } else {
                        cost = 0;
                    }
                }
                const int left = node.points - cost;
                if (left < 0) {
                    failed = true;
                    continue;
                }
                // Cells entered from the start take their own direction, and what follows inherits
                // it; this is the key to the free step on ice.
                const int first = k == 0 ? direction : node.firstDirection;
                nodes.push_back({next, left, first});
                marks[next] = RangeMark::Reachable;
            }
            if (failed && grid[node.cell].dx.dxPass != Passage::Nobody) {
                fringeNodes.push_back(node.cell);
            }
        }
        layerBegin = layerEnd;
    }
    std::vector<Cell> frontier = fringeNodes;
    for (int step = 0; step < fringe; ++step) {
        std::vector<Cell> next;
        for (const Cell from : frontier) {
            const auto [row, col] = from;
            for (const Cell cell :
                 {Cell{row, col - 1}, {row, col + 1}, {row - 1, col}, {row + 1, col}}) {
                // The fringe spares reachable cells but overwrites refused ones, so foes are
                // covered. Cliffs and occupants do not hold it up; only ground closed to everybody
                // does.
                if (!grid.has(cell) || marks[cell] == RangeMark::Reachable) continue;
                if (grid[cell].dx.dxPass == Passage::Nobody) continue;
                if (marks[cell] != RangeMark::Target) next.push_back(cell);
                marks[cell] = RangeMark::Target;
            }
        }
        frontier = std::move(next);
    }
    return marks;
}

TEST(PathSearch, AgreesWithThePlainProcedureOnRandomGrids) {
    std::mt19937 dice(7);
    int found = 0;
    for (int round = 0; round < 1500; ++round) {
        const int rows = 1 + dice() % 14;
        const int cols = 1 + dice() % 14;
        const Sketch sketch = randomSketch(dice, rows, cols);
        const auto grid = gridOf(sketch);
        const auto anyCell = [&] { return Cell{int(dice() % rows), int(dice() % cols)}; };
        const Cell start = anyCell();
        const Cell end = anyCell();
        const bool flying = dice() % 3 == 0;
        const MoveRange range = moveRange(grid, {start, 9, flying});
        // Every pair of cells is searched twice, first within the reachable marks and then, by the
        // null pointer, over the open ground.
        for (const auto* marks : {&range.marks, decltype(&range.marks){}}) {
            const auto road = ARoad(grid, flying, marks).searchRoad(start, end);
            ASSERT_EQ(road, plainRoad(grid, flying, start, end, marks))
                << testing::PrintToString(sketch) << " in round " << round;
            found += !road.empty();
        }
    }
    // Two empty roads agree as well, so this makes sure that enough of the 3000 searches found a
    // way.
    EXPECT_GT(found, 1000);
}

TEST(PathSearch, TheWayToTheOwnCellStepsOutByTheLastOpenSide) {
    // Start and end are the same cell, and the road lists the end first and leaves out the start.
    // All open neighbours tie, and plainRoad() lets a later equal way replace the earlier one, so
    // the last open side in the order left, right, up, down remains. With a cliff above and a
    // barrier below that is the right.
    const auto wayBack = [](const Sketch& sketch) {
        return ARoad(gridOf(sketch), false).searchRoad({1, 1}, {1, 1});
    };
    EXPECT_THAT(wayBack({"...", "...", "..."}), ElementsAre(Cell{1, 1}, Cell{2, 1}));
    EXPECT_THAT(wayBack({".^.", "...", ".#."}), ElementsAre(Cell{1, 1}, Cell{1, 2}));
}

TEST(MoveRange, FollowsTheGroundAndTheOccupants) {
    struct Case {
        const char* rule;
        Sketch ground;
        Mover mover;
        Sketch marks;
    };
    // In the last case water takes 3 of 4 points, and the cell below it is reached with 0. The way
    // round by the left would arrive there with 2 and could go on, but comes second, so the cell
    // to the right stays untouched.
    const Case cases[] = {
        {"trees cost 2, water 3", {"..T1~.."}, {{0, 3}, 3}, {".oooo.."}},
        {"a flier pays 1 anywhere", {"#~TX1^%*."}, {{0, 4}, 3, true}, {"!ooooooo."}},
        {"a walker is kept off those", {"X1%"}, {{0, 1}, 3}, {"!.!"}},
        {"the second ice cell is free", {"1**...."}, {{0, 0}, 3}, {"ooooo.."}},
        {"without points one slides on", {"1.****"}, {{0, 0}, 1}, {".oo..."}},
        {"each direction slides once", {"..*.1.*.*.."}, {{0, 4}, 3}, {"ooooooooo.."}},
        {"a cliff is climbed by its slope", {"1^^", "./^"}, {{0, 0}, 3}, {"oo.", "ooo"}},
        {"and only so", {"1^^", "./^"}, {{0, 0}, 2}, {"o..", "oo."}},
        {"allies let pass, foes do not", {".2.1.3.4"}, {{0, 3}, 9}, {".!ooooo!"}},
        {"the third force is no friend of enemies", {".2.2.4."}, {{0, 3}, 9}, {"ooooo!."}},
        // The cell below the water is first reached through it, with no points left.
        {"the first arrival holds", {"1~#", "...", "###"}, {{0, 0}, 4}, {"oo!", "oo.", "!!."}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(marksOf(moveRange(gridOf(each.ground), each.mover)), each.marks) << each.rule;
    }
}

TEST(MoveRange, AgreesWithThePlainProcedureOnRandomGrids) {
    std::mt19937 dice(3);
    for (int round = 0; round < 1500; ++round) {
        const int rows = 1 + dice() % 12;
        const int cols = 1 + dice() % 12;
        Sketch sketch = randomSketch(dice, rows, cols);
        // Digits put units on the map, and the start may fall on one of them; its side then
        // decides who lets the mover pass.
        for (int i = 0; i < 4; ++i) sketch[dice() % rows][dice() % cols] = "1234"[dice() % 4];
        const auto grid = gridOf(sketch);
        const Cell start{int(dice() % rows), int(dice() % cols)};
        const int speed = dice() % 7;
        const bool flying = dice() % 4 == 0;
        const int fringe = dice() % 3;
        const MoveRange range = moveRange(grid, {start, speed, flying});
        const MoveRange withReach = fringe > 0 ? withFringe(grid, range, fringe) : range;
        Area plain(grid);
        plain.marks = plainMoveMarks(grid, start, speed, flying, fringe);
        ASSERT_EQ(marksOf(withReach), marksOf(plain))
            << testing::PrintToString(sketch) << " from " << start.row << "," << start.col
            << " with " << speed << (flying ? " flying" : "") << " in round " << round;
    }
}

TEST(MoveRange, TheFringeCoversFoesButGoesAroundBarriers) {
    const auto grid = gridOf({"1.2...", ".#....", "#....."});
    EXPECT_THAT(marksOf(withFringe(grid, moveRange(grid, {{0, 0}, 2}), 2)),
                ElementsAre("ooxx..", "o!x...", "!....."));
}

TEST(WeaponRange, CountsStepsAroundBarriersAndDistanceForTheMinimum) {
    // The cell right of the barrier is two away by distance but four steps round, so it stays
    // untouched. The unit on the left does not block. The centre is passed, not struck, being
    // nearer than the minimum.
    EXPECT_THAT(marksOf(attackRange(gridOf({".....", ".2.#.", "....."}), {1, 2}, {2, 2})),
                ElementsAre(".x-x.", "x--..", ".x-x."));
}

TEST(WeaponRange, ABandCoversItsStripOnTheSideItFaces) {
    const auto grid = gridOf(Sketch(5, "......."));
    const auto band = [&grid](int halfWidth, Range range, Direction facing) {
        const WeaponRow weapon{.wpRange = range, .wpMap = {WeaponShape::Band, halfWidth}};
        return marksOf(weaponRange(grid, {2, 2}, weapon, facing));
    };
    EXPECT_EQ(band(0, {2, 4}, Direction::Right)[2], "..--xxx");
    EXPECT_EQ(band(0, {1, 4}, Direction::Left)[2], "xx-....");
    // The maximum counts steps, so the corners of the far row, three steps away, drop out. The
    // minimum counts depth along the facing: in the downward case the cells beside the middle of
    // the first row are two steps off but one row deep, and are merely passed.
    EXPECT_THAT(band(1, {1, 2}, Direction::Up),
                ElementsAre("..x....", ".xxx...", ".---...", ".......", "......."));
    EXPECT_THAT(band(1, {2, 3}, Direction::Down),
                ElementsAre(".......", ".......", ".---...", ".---...", ".xxx..."));
}

TEST(WeaponRange, ABurstTakesItsCentreAndStopsAtBarriers) {
    // A chasm in the centre does not stop the burst. The cell behind the barrier is within two by
    // distance, yet it is not covered.
    EXPECT_THAT(marksOf(burstArea(gridOf({".....", "..X#.", "....."}), {1, 2}, 2)),
                ElementsAre(".xxx.", "xxx..", ".xxx."));
}

}  // namespace
