#pragma once
// The window's nine edit boxes, for every front end: which part of the
// exercise's state each one holds, what it is called and in which unit its
// number stands. A front end reads and writes a box's text by its row; the rest
// (names, the state, what is spoken) follows from the rows here.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "exercise_actions.h"

// One edit box. "М" and "р" are Cyrillic, r, R, V and v Latin, as in the window.
struct EditBoxRow {
    // The control's name in ControlDescriptions().
    const char* name;
    // The text it holds in the state the actions work on.
    std::string ExerciseFormState::*field;
    // The quantity that goes in it, as the texts beside it in the window say it.
    const char* quantity;
    // Its unit as the window writes it (a raised "3" as the cube sign), and in
    // the words that are spoken after a number.
    const char* unit;
    const char* spokenUnit;
    // Whether it is one of the three boxes the hint fills.
    bool hint;
    // For a hint box, the quantity's word in the hint's spoken sentence; empty
    // for the others.
    const char* spokenQuantity;
};

inline constexpr std::size_t kEditBoxCount = 9;

// The kEditBoxCount boxes, in tab order.
std::span<const EditBoxRow> EditBoxRows();

// The row of the box named `name`, or null for a name that is no edit box's.
const EditBoxRow* EditBoxRowNamed(std::string_view name);

// The box's accessible name (UTF-8): "<quantity>, <unit>", after "Подсказка: "
// for a hint box.
std::string EditBoxAccessibleName(const EditBoxRow& row);

// A front end's access to a box's text (UTF-8), by its row.
using EditTextReader = std::function<std::string(const EditBoxRow& row)>;
using EditTextWriter = std::function<void(const EditBoxRow& row, const std::string& text)>;

// Sets every box's text in state from what `read` gives for its row.
void ReadEditBoxes(ExerciseFormState& state, const EditTextReader& read);

// Writes the texts of state into the boxes whose text, as `read` gives it,
// differs; a box that already shows its text is left alone, caret and all.
void WriteEditBoxes(const ExerciseFormState& state, const EditTextReader& read, const EditTextWriter& write);
