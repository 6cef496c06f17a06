/*
 * Runs a scenario in a forked child that writes its figures into a pipe as lines of name and
 * value, which the parent parses into counters.
 */
#pragma once

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <sstream>

using Figures = std::map<std::string, double>;

inline double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// The game's state is static, so each scenario is played in a process of its own. Its figures
/// become the benchmark's counters.
inline void apart(benchmark::State& state, Figures (*scenario)()) {
    for (auto _ : state) {
        int ends[2];
        if (pipe(ends) != 0) return state.SkipWithError("no pipe");
        if (fork() == 0) {
            for (const auto& [name, value] : scenario())
                dprintf(ends[1], "%s %f\n", name.c_str(), value);
            _exit(0);
        }
        // While the parent held a write end itself, the read loop below would never see the end of
        // the pipe.
        close(ends[1]);
        std::string report;
        for (char byte; read(ends[0], &byte, 1) == 1;) report += byte;
        close(ends[0]);
        int status = 0;
        // Waiting follows the reading, since a child that has filled the pipe cannot exit until it
        // is drained.
        if (wait(&status) < 0 || status != 0) return state.SkipWithError("the scenario failed");

        std::istringstream lines(report);
        double value = 0;
        // Extraction splits at white space, so a figure's name must be one word.
        for (std::string name; lines >> name >> value;) state.counters[name] = value;
    }
}
