// ParseNumber against strtold (mingw's __mingw_strtold on Windows) on the same
// texts, "." as the separator of both.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_agreement.h"
#include "caller_state.h"
#include "errors.h"
#include "library_conversions.h"
#include "parse_number.h"

namespace {

struct TextSet {
    const char* name;
    std::vector<std::string> texts;
};

// The sets are built on the first call and live until the program ends, so the pointers taken at
// registration stay valid. ParseTextsAgree walks the same sets, so a text added here is both timed
// and checked.
const std::vector<TextSet>& TextSets() {
    static const std::vector<TextSet> sets = {
        {"short_integers", {"0", "1", "7", "42", "-12", "100", "1500", "7900", "65535", "6400000"}},
        {"decimals_15_digits",
         {"3.14159265358979", "0.333333333333333", "14992503748.1259", "3581012041.74983",
          "5456.32230287126", "1234.56789012345", "-2.71828182845905", "0.000123456789012345",
          "999999999999999", "63.8164110658022"}},
        {"exponents",
         {"6.67e-11", "1.5E3", "2.5e-7", "5.98836581709145E24", "1.09750954666667E21", "1E21", "1e300",
          "1E-300", "1.79769313486232E308", "4.94065645841247E-324"}},
        // The exercise's own inputs: the given quantities, a student's answers,
        // and the texts at the ends of the extended range.
        {"worked_inputs",
         {"1", "2", "6400000", "7900", "7.3284802", "5456", " 12 ", "+1.5", "-.5", "1E500",
          "1E4932", "1.1E4932", "1E-4900"}},
    };
    return sets;
}

void BM_ParseNumber(benchmark::State& state, CallerFlags flags, const TextSet* set) {
    EnterStartUpState();
    for (auto _ : state) {
        CallTimer timer(flags);
        for (const std::string& text : set->texts)
            timer.Time([&] { benchmark::DoNotOptimize(ParseNumber(text, kBenchSeparator)); });
        state.SetIterationTime(timer.Seconds());
    }
    // Counts texts, not passes: 100 iterations over the 13 texts of "worked_inputs" are 1300
    // items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(set->texts.size()));
}

void BM_strtold(benchmark::State& state, CallerFlags flags, const TextSet* set) {
    EnterStartUpState();
    for (auto _ : state) {
        CallTimer timer(flags);
        for (const std::string& text : set->texts) {
            char* end = nullptr;
            // Asks for the end pointer as well, which is how a caller of strtold learns where the
            // number stopped. Only the conversion lies inside the timed call; the use of `end`
            // that keeps it from being optimised away comes after the clock has stopped.
            timer.Time([&] { benchmark::DoNotOptimize(LibraryParse(text.c_str(), &end)); });
            benchmark::DoNotOptimize(end);
        }
        state.SetIterationTime(timer.Seconds());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(set->texts.size()));
}

// Registers both sides of a set next to each other, each in both flag states, so four benchmarks
// per set. This happens before main, as a side effect of initialising the constant.
[[maybe_unused]] const bool registered = [] {
    for (const TextSet& set : TextSets()) {
        const TextSet* texts = &set;
        RegisterForEachState(std::string("ParseNumber/") + set.name,
                             [texts](benchmark::State& s, CallerFlags f) { BM_ParseNumber(s, f, texts); });
        RegisterForEachState(std::string("strtold/") + set.name,
                             [texts](benchmark::State& s, CallerFlags f) { BM_strtold(s, f, texts); });
    }
    return true;
}();

}  // namespace

bool ParseTextsAgree() {
    bool agree = true;
    for (const TextSet& set : TextSets()) {
        for (const std::string& text : set.texts) {
            long double ours = 0;
            // A text that ParseNumber refuses counts as a disagreement, but the loop goes on with
            // the next one, as there is no value to compare.
            try {
                // Compared as long double, not double: 1E4932 lies far beyond the range of a
                // double.
                ours = LongDoubleOf(ParseNumber(text, kBenchSeparator));
            } catch (const EConvertError& e) {
                std::fprintf(stderr, "parse \"%s\": %s\n", text.c_str(), e.what());
                agree = false;
                continue;
            }
            char* end = nullptr;
            // For " 12 " strtold skips the leading blank, reads 12 and leaves `end` at the
            // trailing blank, so a blank there counts as a full read.
            const long double theirs = LibraryParse(text.c_str(), &end);
            // strtold stops at the trailing blank that ParseNumber skips.
            const bool whole = *end == '\0' || *end == ' ';
            // The tolerance scales with the value, 6.4e-12 for 6400000. For the text "0" that
            // would leave no tolerance at all, so the scale becomes 1 and the bound an absolute
            // 1e-18. At the small end, 1E-4900 gives a bound of 1e-4918, which an x87 long double
            // still holds at full precision.
            const long double scale = std::fabs(theirs) > 0 ? std::fabs(theirs) : 1.0L;
            if (!whole || std::fabs(ours - theirs) > 1e-18L * scale) {
                std::fprintf(stderr, "parse \"%s\": ParseNumber %.21Lg, strtold %.21Lg\n",
                             text.c_str(), ours, theirs);
                agree = false;
            }
        }
    }
    return agree;
}
