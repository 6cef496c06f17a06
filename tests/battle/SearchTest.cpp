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
            sketch[row] += ".-ox!"[static_cast<int>(area.marks[{row, col}])];
        }
    }
    return sketch;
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
        for (const auto* marks : {&range.marks, decltype(&range.marks){}}) {
            const auto road = ARoad(grid, flying, marks).searchRoad(start, end);
            ASSERT_EQ(road, plainRoad(grid, flying, start, end, marks))
                << testing::PrintToString(sketch) << " in round " << round;
            found += !road.empty();
        }
    }
    EXPECT_GT(found, 1000);
}

TEST(PathSearch, TheWayToTheOwnCellStepsOutByTheLastOpenSide) {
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

TEST(MoveRange, TheFringeCoversFoesButGoesAroundBarriers) {
    const auto grid = gridOf({"1.2...", ".#....", "#....."});
    EXPECT_THAT(marksOf(withFringe(grid, moveRange(grid, {{0, 0}, 2}), 2)),
                ElementsAre("ooxx..", "o!x...", "!....."));
}

TEST(WeaponRange, CountsStepsAroundBarriersAndDistanceForTheMinimum) {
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
    EXPECT_THAT(band(1, {1, 2}, Direction::Up),
                ElementsAre("..x....", ".xxx...", ".---...", ".......", "......."));
    EXPECT_THAT(band(1, {2, 3}, Direction::Down),
                ElementsAre(".......", ".......", ".---...", ".---...", ".xxx..."));
}

TEST(WeaponRange, ABurstTakesItsCentreAndStopsAtBarriers) {
    EXPECT_THAT(marksOf(burstArea(gridOf({".....", "..X#.", "....."}), {1, 2}, 2)),
                ElementsAre(".xxx.", "xxx..", ".xxx."));
}

}  // namespace
