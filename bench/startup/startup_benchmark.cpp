// Start-up of the program to its first painted frame, and its peak memory,
// against two baselines of the same size and place on the X display named by
// DISPLAY: a bare Qt window, and a window with one label, one edit box and one
// button ("text window", the floor for any window with text). Each iteration
// starts the executable, waits for its "frame" line and for its end, and takes
// the wall time to the frame and the child's peak resident size.
//
// The latency cases start the program and the text window with "latency": after
// the first frame each types a key into its edit box and clicks its button, and
// reports the time from each input to its painted result (first_frame_probe.h).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double secondsToFrame = 0;
    long peakKilobytes = 0;
    double keySeconds = 0;
    double clickSeconds = 0;
};

// A line of the child's standard output, without its end.
bool ReadLine(int fd, std::string& line) {
    line.clear();
    char c;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n') return true;
        line += c;
    }
    return !line.empty();
}

double Seconds(const std::string& line, const std::string& name) {
    if (line.rfind(name + " ", 0) != 0) throw std::runtime_error("expected " + name + ", got " + line);
    return std::strtod(line.c_str() + name.size() + 1, nullptr);
}

Run RunOnce(const char* executable, bool latency) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char latencyArgument[] = "latency";
    char* argv[] = {const_cast<char*>(executable), latency ? latencyArgument : nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, executable, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + executable);

    Run run;
    std::string line;
    const bool framed = ReadLine(out[0], line) && line == "frame";
    run.secondsToFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (framed && latency) {
        run.keySeconds = ReadLine(out[0], line) ? Seconds(line, "key") : -1;
        run.clickSeconds = ReadLine(out[0], line) ? Seconds(line, "click") : -1;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!framed) throw std::runtime_error(std::string(executable) + " painted no frame");
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

void FirstFrame(benchmark::State& state, const char* executable) {
    RunOnce(executable, false);  // warms the file and font caches
    double peakSum = 0;
    for (auto _ : state) {
        const Run run = RunOnce(executable, false);
        state.SetIterationTime(run.secondsToFrame);
        peakSum += static_cast<double>(run.peakKilobytes);
    }
    state.counters["peak_rss_kB"] = benchmark::Counter(peakSum / static_cast<double>(state.iterations()));
}

// The iteration time is the key's; the click's is a counter, the median of the
// repetition's runs.
void InputToPaint(benchmark::State& state, const char* executable) {
    RunOnce(executable, true);
    std::vector<double> clicks;
    for (auto _ : state) {
        const Run run = RunOnce(executable, true);
        state.SetIterationTime(run.keySeconds);
        clicks.push_back(run.clickSeconds);
    }
    std::sort(clicks.begin(), clicks.end());
    state.counters["click_ms"] = benchmark::Counter(clicks.empty() ? 0 : 1e3 * clicks[clicks.size() / 2]);
}

}  // namespace

BENCHMARK_CAPTURE(FirstFrame, program, PROGRAM_WITH_PROBE)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, text_window, TEXT_WINDOW)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, bare_window, BARE_WINDOW)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InputToPaint, program, PROGRAM_WITH_PROBE)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InputToPaint, text_window, TEXT_WINDOW)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
