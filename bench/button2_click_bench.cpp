// One whole Button2Click on a fresh window state, against the same steps built
// from the C library: strtold for the three texts, the formulas in plain long
// double with no status-flag checks, snprintf("%.15Lg") for the three hints.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_agreement.h"
#include "exercise_actions.h"
#include "caller_state.h"
#include "library_conversions.h"

namespace {

// A fresh window with the second worked exercise typed in.
ExerciseFormState TypedForm() {
    ExerciseFormState form;
    form.Edit1 = "6400000";
    form.Edit3 = "6400000";
    form.Edit5 = "7900";
    return form;
}

double LibraryStore(const std::string& text) {
    return static_cast<double>(LibraryParse(text.c_str(), nullptr));
}

// Button2Click with the benchmark's separator.
void OurButton2Click(ExerciseFormState& form, ExerciseValues& values) {
    Button2Click(form, values, kBenchSeparator);
}

// Button2Click's steps with the C library and no error checks.
void LibraryButton2Click(ExerciseFormState& form, ExerciseValues& values) {
    values.OrbitRadius = LibraryStore(form.Edit1);
    values.PlanetRadius = LibraryStore(form.Edit3);
    values.SatelliteSpeed = LibraryStore(form.Edit5);
    const long double v = values.SatelliteSpeed;
    const long double big_r = values.PlanetRadius;
    values.PlanetMass = static_cast<double>(v * v * values.OrbitRadius / LongDoubleOf(GravitationalConstant));
    values.PlanetVolume = static_cast<double>(LongDoubleOf(VolumeFactor) * big_r * big_r * big_r);
    values.PlanetDensity =
        static_cast<double>(static_cast<long double>(values.PlanetMass) / values.PlanetVolume);
    form.Edit6 = LibraryFormat(values.PlanetMass);
    form.Edit8 = LibraryFormat(values.PlanetVolume);
    form.Edit9 = LibraryFormat(values.PlanetDensity);
    form.Label29 = kHintMarker;
    form.Button1Enabled = false;
}

// One click of the action on a fresh copy of the typed window, per iteration.
template <void (*Click)(ExerciseFormState&, ExerciseValues&)>
void BM_Click(benchmark::State& state, CallerFlags flags) {
    const ExerciseFormState typed = TypedForm();
    EnterStartUpState();
    for (auto _ : state) {
        ExerciseFormState form = typed;
        ExerciseValues values;
        CallTimer timer(flags);
        timer.Time([&] { Click(form, values); });
        benchmark::DoNotOptimize(form);
        benchmark::DoNotOptimize(values);
        state.SetIterationTime(timer.Seconds());
    }
}

[[maybe_unused]] const bool registered = [] {
    RegisterForEachState("Button2Click/worked_exercise", BM_Click<OurButton2Click>);
    RegisterForEachState("Button2Click_strtold_snprintf/worked_exercise", BM_Click<LibraryButton2Click>);
    return true;
}();

}  // namespace

bool Button2ClickBaselineAgrees() {
    ExerciseFormState ours = TypedForm();
    ExerciseFormState theirs = TypedForm();
    ExerciseValues ours_values;
    ExerciseValues theirs_values;
    OurButton2Click(ours, ours_values);
    LibraryButton2Click(theirs, theirs_values);
    bool agree = ours.Label29 == theirs.Label29 && ours.Button1Enabled == theirs.Button1Enabled;
    for (auto hint : {&ExerciseFormState::Edit6, &ExerciseFormState::Edit8, &ExerciseFormState::Edit9}) {
        const long double a = LibraryParse((ours.*hint).c_str(), nullptr);
        const long double b = LibraryParse((theirs.*hint).c_str(), nullptr);
        if (std::fabs(a - b) > 1e-14L * std::fabs(b)) {
            std::fprintf(stderr, "Button2Click hint \"%s\", C library \"%s\"\n",
                         (ours.*hint).c_str(), (theirs.*hint).c_str());
            agree = false;
        }
    }
    return agree;
}
