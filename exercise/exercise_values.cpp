#include "exercise_values.h"

#include <cmath>

namespace {

// The steps of the formulas, each raising at once where it fails.
struct CheckedSteps {
    static Extended Mul(Extended a, Extended b) { return CheckedMul(a, b); }
    static Extended Div(Extended a, Extended b) { return CheckedDiv(a, b); }
    static double Store(Extended x) { return CheckedToDouble(x); }
};

// The same steps, leaving their errors to the flags.
struct UncheckedSteps {
    static Extended Mul(Extended a, Extended b) { return UncheckedMul(a, b); }
    static Extended Div(Extended a, Extended b) { return UncheckedDiv(a, b); }
    static double Store(Extended x) { return UncheckedToDouble(x); }
};

template <typename Steps>
void Compute(ExerciseValues& values) {
    // Mass: M = V * V * r / G, each step left to right in extended.
    Extended t = Steps::Mul(values.SatelliteSpeed, values.SatelliteSpeed);
    t = Steps::Mul(t, values.OrbitRadius);
    t = Steps::Div(t, GravitationalConstant);
    values.PlanetMass = Steps::Store(t);
    // Volume: v = ((314/75 * R) * R) * R, the constant first.
    t = Steps::Mul(VolumeFactor, values.PlanetRadius);
    t = Steps::Mul(t, values.PlanetRadius);
    t = Steps::Mul(t, values.PlanetRadius);
    values.PlanetVolume = Steps::Store(t);
    // Density: the stored mass over the stored volume.
    t = Steps::Div(values.PlanetMass, values.PlanetVolume);
    values.PlanetDensity = Steps::Store(t);
}

}  // namespace

void ComputeExerciseValues(ExerciseValues& values) {
    // Errors are rare: the steps run unchecked into a copy, with one look at the
    // flags at the end. Only when an error shows do they run again, checked,
    // on the values themselves: the same results, raising at the step that
    // failed with the values before it stored.
    ExerciseValues result = values;
    BeginUncheckedSteps();
    Compute<UncheckedSteps>(result);
    if (!UncheckedStepsFailed()) {
        values = result;
        return;
    }
    Compute<CheckedSteps>(values);
}

bool JudgeDensity(const ExerciseValues& values) {
    // q = entered / computed, in extended.
    const Extended q = CheckedDiv(values.EnteredDensity, values.PlanetDensity);
    // d = |1 - q|, never rounded to double.
    const Extended d = Abs(CheckedSub(1.0L, q));
    // Correct only strictly below the tolerance.
    return AnswerTolerance > d;
}
