#pragma once
// The two actions of the exercise, on the part of the window they read and write.
// The window binds its controls to an ExerciseFormState, calls an action and
// writes the state back; an action that raises has changed nothing in the state.
#include <string>
#include <string_view>

#include "exercise_values.h"

inline constexpr std::string_view kVerdictUnsolved = "Задача не решена.";
inline constexpr std::string_view kVerdictCorrect = "Задача решена верно!";
inline constexpr std::string_view kVerdictIncorrect = "Задача решена неверно!";
inline constexpr std::string_view kHintMarker = "Подсказка!";

// Texts of Edit1 to Edit9, captions of Label22 and Label29, and whether Button1
// is enabled; UTF-8, initialised as in a fresh window.
struct ExerciseFormState {
    std::string Edit1 = "0";  // r
    std::string Edit2 = "0";  // student's mass
    std::string Edit3 = "0";  // R
    std::string Edit4 = "0";  // student's density
    std::string Edit5 = "0";  // V
    std::string Edit6 = "0";  // hint M
    std::string Edit7 = "0";  // student's volume
    std::string Edit8 = "0";  // hint v
    std::string Edit9 = "0";  // hint density
    std::string Label22 = std::string(kVerdictUnsolved);  // verdict
    std::string Label29;                                   // hint marker
    bool Button1Enabled = true;

    bool operator==(const ExerciseFormState&) const = default;
};

// Both actions read and write every number with separator as its decimal
// separator: the UTF-8 of one character, as ParseNumber and FormatNumber take it.

// Judges the student's density: reads Edit1, Edit3, Edit5, computes, reads
// Edit2, Edit7, Edit4 and sets Label22 to the verdict. Raises at the first
// failing step, before anything is written.
void Button1Click(ExerciseFormState& form, ExerciseValues& values, std::string_view separator);

// Reveals the computed mass, volume and density in Edit6, Edit8 and Edit9, sets
// Label29 to "Подсказка!" and disables Button1. Raises before anything is written.
void Button2Click(ExerciseFormState& form, ExerciseValues& values, std::string_view separator);

// The same with an ASCII separator.
inline void Button1Click(ExerciseFormState& form, ExerciseValues& values, char separator) {
    Button1Click(form, values, std::string_view(&separator, 1));
}
inline void Button2Click(ExerciseFormState& form, ExerciseValues& values, char separator) {
    Button2Click(form, values, std::string_view(&separator, 1));
}
