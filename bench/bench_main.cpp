// Runs the benchmarks with the C locale for strtold and snprintf; our side is
// given "." as its decimal separator (kBenchSeparator), so both sides of every
// pair read and write the same texts.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>

#include "bench_agreement.h"
#include "extended.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    ResetArithmeticEnvironment();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Every check runs, so that each prints what disagrees.
    const bool parse_agrees = ParseTextsAgree();
    const bool format_agrees = FormattedValuesAgree();
    const bool click_agrees = Button2ClickBaselineAgrees();
    if (!parse_agrees || !format_agrees || !click_agrees) {
        std::fputs("exercise_bench: the two sides of a pair disagree; no figures taken\n", stderr);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
