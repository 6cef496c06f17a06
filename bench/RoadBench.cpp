#include "Apart.h"
#include "battle/PlainRoad.h"
#include "game/ARoad.h"

namespace {

/// The worst case: an open field whose far corner is walled off, so that every cell is searched.
void pathSearch(benchmark::State& state) {
    const auto cellOf = [](TerrainCode code) { return MapCell{code, TerrainRow::of(code)}; };
    Grid<MapCell> grid(50, 50, cellOf(TerrainCode::Plain));
    grid[{48, 49}] = grid[{49, 48}] = cellOf(TerrainCode::Barrier);
    const Cell start{0, 0};
    const Cell end{49, 49};

    double ours = 0;
    double plain = 0;
    for (auto _ : state) {
        ours += millisecondsOf(
            [&] { benchmark::DoNotOptimize(ARoad(grid, false).searchRoad(start, end)); });
        plain +=
            millisecondsOf([&] { benchmark::DoNotOptimize(plainRoad(grid, false, start, end)); });
    }
    state.counters["ours_ms"] = ours / state.iterations();
    state.counters["plain_ms"] = plain / state.iterations();
    state.counters["times_faster"] = plain / ours;
}

BENCHMARK(pathSearch)->Unit(benchmark::kMillisecond);

}  // namespace
