#include "exercise_actions.h"

#include "extended.h"
#include "format_number.h"
#include "parse_number.h"

namespace {

// "Store": the text's value, rounded to double (EOverflow beyond the double range).
double Store(const std::string& text, std::string_view separator) {
    return CheckedToDouble(ParseNumber(text, separator));
}

void StoreGivenAndCompute(const ExerciseFormState& form, ExerciseValues& values, std::string_view separator) {
    values.OrbitRadius = Store(form.Edit1, separator);
    values.PlanetRadius = Store(form.Edit3, separator);
    values.SatelliteSpeed = Store(form.Edit5, separator);
    ComputeExerciseValues(values);
}

}  // namespace

// Button1Click, in this order; a failing step ends it, so the one write comes last:
//   1. store Edit1 as OrbitRadius;
//   2. store Edit3 as PlanetRadius;
//   3. store Edit5 as SatelliteSpeed;
//   4. ComputeExerciseValues;
//   5. store Edit2 as EnteredMass;
//   6. store Edit7 as EnteredVolume;
//   7. store Edit4 as EnteredDensity;
//   8. JudgeDensity, and its verdict into Label22.
void Button1Click(ExerciseFormState& form, ExerciseValues& values, std::string_view separator) {
    // 1-4. The given quantities, and the computed mass, volume and density.
    StoreGivenAndCompute(form, values, separator);
    // 5-7. The student's values; mass and volume are read though only the density counts.
    values.EnteredMass = Store(form.Edit2, separator);
    values.EnteredVolume = Store(form.Edit7, separator);
    values.EnteredDensity = Store(form.Edit4, separator);
    // 8. The verdict, the only write.
    const bool correct = JudgeDensity(values);
    form.Label22 = correct ? kVerdictCorrect : kVerdictIncorrect;
}

// Button2Click, in this order; only steps 1-4 can fail, and they write nothing:
//   1-4. as in Button1Click;
//   5. FormatNumber of PlanetMass into Edit6;
//   6. FormatNumber of PlanetVolume into Edit8;
//   7. FormatNumber of PlanetDensity into Edit9;
//   8. "Подсказка!" into Label29;
//   9. Button1 disabled.
void Button2Click(ExerciseFormState& form, ExerciseValues& values, std::string_view separator) {
    // 1-4. The given quantities and the computed values.
    StoreGivenAndCompute(form, values, separator);
    // 5-9. The hints, the marker, judging disabled.
    form.Edit6 = FormatNumber(values.PlanetMass, separator);
    form.Edit8 = FormatNumber(values.PlanetVolume, separator);
    form.Edit9 = FormatNumber(values.PlanetDensity, separator);
    form.Label29 = kHintMarker;
    form.Button1Enabled = false;
}
