#include "exercise_values.h"

#include <cmath>

void ComputeExerciseValues(ExerciseValues& values) {
    // Mass: M = V * V * r / G, each step left to right in extended.
    Extended t = CheckedMul(values.SatelliteSpeed, values.SatelliteSpeed);
    t = CheckedMul(t, values.OrbitRadius);
    t = CheckedDiv(t, GravitationalConstant);
    values.PlanetMass = CheckedToDouble(t);
    // Volume: v = ((314/75 * R) * R) * R, the constant first.
    t = CheckedMul(VolumeFactor, values.PlanetRadius);
    t = CheckedMul(t, values.PlanetRadius);
    t = CheckedMul(t, values.PlanetRadius);
    values.PlanetVolume = CheckedToDouble(t);
    // Density: the stored mass over the stored volume.
    t = CheckedDiv(values.PlanetMass, values.PlanetVolume);
    values.PlanetDensity = CheckedToDouble(t);
}

bool JudgeDensity(const ExerciseValues& values) {
    // q = entered / computed, in extended.
    const Extended q = CheckedDiv(values.EnteredDensity, values.PlanetDensity);
    // d = |1 - q|, never rounded to double.
    const Extended d = Abs(CheckedSub(1.0L, q));
    // Correct only strictly below the tolerance.
    return AnswerTolerance > d;
}
