// click_timing ROUNDS CLICKS: times Button2Click on the worked exercise, a fresh
// window state for each click, and writes the median over ROUNDS rounds of the
// time of one click in nanoseconds. Built for the browser (run under node) and
// for this machine with the software extended type, so that bench/web/run.sh can
// set the one beside the other; no benchmark library, which the browser build
// has not.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "exercise_actions.h"
#include "extended.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: click_timing ROUNDS CLICKS\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int clicks = std::atoi(argv[2]);
    ResetArithmeticEnvironment();
    ExerciseFormState typed;
    typed.Edit1 = "6400000";
    typed.Edit3 = "6400000";
    typed.Edit5 = "7900";
    std::vector<double> times;
    std::size_t written = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < clicks; ++i) {
            ExerciseFormState form = typed;
            ExerciseValues values;
            Button2Click(form, values, ',');
            written += form.Edit9.size();
        }
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        times.push_back(spent.count() / clicks);
    }
    std::sort(times.begin(), times.end());
    // The texts' length keeps the clicks from being optimized away.
    std::printf("%.1f ns per click (%zu characters written)\n", times[times.size() / 2], written);
    return 0;
}
