// FormatNumber against snprintf("%.15Lg") (mingw's __mingw_snprintf on Windows)
// on the same doubles, widened to long
// double as the program does; "." as the separator of both.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "bench_agreement.h"
#include "caller_state.h"
#include "format_number.h"
#include "library_conversions.h"

namespace {

struct ValueSet {
    const char* name;
    std::vector<double> values;
};

// Built on the first call, which comes from the initialiser of `registered`, and kept until the
// program ends. The registered benchmarks hold pointers to its elements, so the vector must stay
// unchanged once built.
const std::vector<ValueSet>& ValueSets() {
    static const std::vector<ValueSet> sets = {
        {"fixed",
         {100, -2.5, 1234.5678, 0.1 + 0.2, 2.0 / 3.0, 1.0 / 3.0, 0.05, 0.0001, 0.00015,
          999999999999999.0, 63.81641106580215}},
        {"scientific",
         {0.00001, 0.00009999, 1e15, 123456789012345678.0, 6.67e-11, 1e21,
          std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
          0x1p-681}},
        // The hints of the worked exercises: mass, volume and density.
        {"worked_results",
         {14992503748.1259, 4.18666666666667, 3581012041.74983, 5.98836581709145e24,
          1.09750954666667e21, 5456.32230287126, 33.4933333333333}},
    };
    return sets;
}

// One iteration formats each value of the set once and reports the sum of the timed stretches; the
// loop around them is not counted.
void BM_FormatNumber(benchmark::State& state, CallerFlags flags, const ValueSet* set) {
    EnterStartUpState();
    for (auto _ : state) {
        // A new timer for each iteration starts from zero ticks and zero calls, so no iteration
        // reports the time of an earlier one.
        CallTimer timer(flags);
        for (double v : set->values)
            timer.Time([&] { benchmark::DoNotOptimize(FormatNumber(v, kBenchSeparator)); });
        state.SetIterationTime(timer.Seconds());
    }
    // Counts single numbers, not passes over the set: 1000 iterations over the 11 values of
    // "fixed" are 11000 items, which makes rates comparable between sets of different length.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(set->values.size()));
}

void BM_snprintf(benchmark::State& state, CallerFlags flags, const ValueSet* set) {
    EnterStartUpState();
    for (auto _ : state) {
        CallTimer timer(flags);
        for (double v : set->values) timer.Time([&] { benchmark::DoNotOptimize(LibraryFormat(v)); });
        state.SetIterationTime(timer.Seconds());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(set->values.size()));
}

// The initialiser runs before main, so the benchmarks are registered by the time main asks the
// library to run them.
[[maybe_unused]] const bool registered = [] {
    for (const ValueSet& set : ValueSets()) {
        // The lambdas copy this pointer and run long after the loop has ended; what it points to
        // is the static set, not the loop's variable.
        const ValueSet* values = &set;
        RegisterForEachState(std::string("FormatNumber/") + set.name,
                             [values](benchmark::State& s, CallerFlags f) { BM_FormatNumber(s, f, values); });
        RegisterForEachState(std::string("snprintf_15Lg/") + set.name,
                             [values](benchmark::State& s, CallerFlags f) { BM_snprintf(s, f, values); });
    }
    return true;
}();

// An exponent letter in either case marks scientific notation, so the two sides may differ in how
// they write it.
bool Scientific(const std::string& text) {
    return text.find_first_of("eE") != std::string::npos;
}

}  // namespace

bool FormattedValuesAgree() {
    bool agree = true;
    for (const ValueSet& set : ValueSets()) {
        for (double v : set.values) {
            const std::string ours = FormatNumber(v, kBenchSeparator);
            const std::string theirs = LibraryFormat(v);
            const long double a = LibraryParse(ours.c_str(), nullptr);
            const long double b = LibraryParse(theirs.c_str(), nullptr);
            // Notation is compared apart from value, because 1E15 and 1000000000000000 read back
            // equal. The tolerance is relative to the library's value: about 1.2e-11 for
            // 1234.5678. A zero would have to match exactly.
            if (Scientific(ours) != Scientific(theirs) || std::fabs(a - b) > 1e-14L * std::fabs(b)) {
                std::fprintf(stderr, "format %.17g: FormatNumber \"%s\", snprintf \"%s\"\n", v,
                             ours.c_str(), theirs.c_str());
                agree = false;
            }
        }
    }
    return agree;
}
