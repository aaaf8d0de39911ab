#include "exercise_actions.h"

#include "extended.h"
#include "format_number.h"
#include "parse_number.h"

namespace {

// "Store": the text's value, rounded to double (EOverflow beyond the double range).
double Store(const std::string& text, char separator) {
    return CheckedToDouble(ParseNumber(text, separator));
}

void StoreGivenAndCompute(const ExerciseFormState& form, ExerciseValues& values, char separator) {
    values.OrbitRadius = Store(form.Edit1, separator);
    values.PlanetRadius = Store(form.Edit3, separator);
    values.SatelliteSpeed = Store(form.Edit5, separator);
    ComputeExerciseValues(values);
}

}  // namespace

void Button1Click(ExerciseFormState& form, ExerciseValues& values, char separator) {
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

void Button2Click(ExerciseFormState& form, ExerciseValues& values, char separator) {
    // 1-4. The given quantities and the computed values.
    StoreGivenAndCompute(form, values, separator);
    // 5-9. Nothing below can fail: the hints, the marker, judging disabled.
    form.Edit6 = FormatNumber(values.PlanetMass, separator);
    form.Edit8 = FormatNumber(values.PlanetVolume, separator);
    form.Edit9 = FormatNumber(values.PlanetDensity, separator);
    form.Label29 = kHintMarker;
    form.Button1Enabled = false;
}
