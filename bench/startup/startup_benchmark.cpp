// Start-up of the program to its first painted frame, and its peak memory,
// against a bare Qt window of the same size, on the X display named by DISPLAY.
// Each iteration starts the executable, waits for its "frame" line and for its
// end, and takes the wall time to the frame and the child's peak resident size.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

extern char** environ;

namespace {

struct StartUp {
    double secondsToFrame = 0;
    long peakKilobytes = 0;
};

StartUp RunOnce(const char* executable) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(executable), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, executable, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + executable);

    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (line != "frame") throw std::runtime_error(std::string(executable) + " painted no frame");
    return {std::chrono::duration<double>(painted - start).count(), usage.ru_maxrss};
}

void FirstFrame(benchmark::State& state, const char* executable) {
    RunOnce(executable);  // warms the file and font caches
    long peak = 0;
    double peakSum = 0;
    for (auto _ : state) {
        const StartUp run = RunOnce(executable);
        state.SetIterationTime(run.secondsToFrame);
        peak = std::max(peak, run.peakKilobytes);
        peakSum += static_cast<double>(run.peakKilobytes);
    }
    state.counters["peak_rss_kB"] = benchmark::Counter(peakSum / static_cast<double>(state.iterations()));
    state.counters["max_peak_rss_kB"] = benchmark::Counter(static_cast<double>(peak));
}

}  // namespace

BENCHMARK_CAPTURE(FirstFrame, program, PROGRAM_WITH_PROBE)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, bare_window, BARE_WINDOW)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
