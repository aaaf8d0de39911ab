#pragma once
// The physics of the exercise: the nine values, the formulas and the verdict rule.
#include "extended.h"

// The nine double values of one exercise: three given, three computed, three
// entered by the student; each computed value is followed by the student's one.
struct ExerciseValues {
    double OrbitRadius = 0;     // r, Edit1
    double PlanetRadius = 0;    // R, Edit3
    double SatelliteSpeed = 0;  // V, Edit5
    double PlanetMass = 0;      // M, computed
    double EnteredMass = 0;     // Edit2
    double PlanetDensity = 0;   // computed
    double EnteredDensity = 0;  // Edit4
    double PlanetVolume = 0;    // v, computed
    double EnteredVolume = 0;   // Edit7
};

// G, the divisor of the mass formula.
inline constexpr Extended GravitationalConstant = 6.67e-11L;
// Multiplies R^3 in the volume formula: the sphere's 4/3 * 3.14 = 314/75, as the
// solution text shows it, rounded once (4/3 rounded first and then multiplied by
// 3.14 is another number). The hexadecimal digits are exact in an 80-bit or wider
// long double.
inline constexpr Extended VolumeFactor = 0x1.0bf258bf258bf258p+2L;
// Largest relative difference, exclusive, of a correct density.
inline constexpr Extended AnswerTolerance = 0.05L;

// Stores PlanetMass = V*V*r/G, PlanetVolume = 314/75*R*R*R and
// PlanetDensity = M/v, in that order; raises EZeroDivide, EInvalidOp or
// EOverflow at the failing step, with the values stored before it kept.
void ComputeExerciseValues(ExerciseValues& values);

// True when |1 - EnteredDensity/PlanetDensity| < AnswerTolerance, compared in
// extended; raises EZeroDivide or EInvalidOp. Stores nothing.
bool JudgeDensity(const ExerciseValues& values);
