#include "edit_boxes.h"

#include <iterator>

namespace {

using S = ExerciseFormState;

// The quantities and units are read off the window: the given values from the
// captions left and right of their boxes, the solution's blanks from the
// sentences around them, the hints from the region "Подсказка:".
constexpr EditBoxRow kRows[] = {
    {"Edit1", &S::Edit1, "Радиус орбиты спутника r", "М", "метров", false, ""},
    {"Edit3", &S::Edit3, "Радиус планеты R", "М", "метров", false, ""},
    {"Edit6", &S::Edit6, "М", "Гр", "грамм", true, "Масса"},
    {"Edit4", &S::Edit4, "Средняя плотность планеты", "Гр/м³", "грамм на кубический метр", false, ""},
    {"Edit5", &S::Edit5, "Скорость спутника V", "М/с", "метров в секунду", false, ""},
    {"Edit2", &S::Edit2, "Масса планеты", "Гр", "грамм", false, ""},
    {"Edit7", &S::Edit7, "Объём планеты", "М³", "кубических метров", false, ""},
    {"Edit8", &S::Edit8, "v", "М³", "кубических метров", true, "объём"},
    {"Edit9", &S::Edit9, "р", "Гр/м³", "грамм на кубический метр", true, "плотность"},
};

static_assert(std::size(kRows) == kEditBoxCount);

constexpr std::string_view kHintPrefix = "Подсказка: ";

}  // namespace

std::span<const EditBoxRow> EditBoxRows() { return kRows; }

const EditBoxRow* EditBoxRowNamed(std::string_view name) {
    for (const EditBoxRow& row : kRows)
        if (name == row.name) return &row;
    return nullptr;
}

std::string EditBoxAccessibleName(const EditBoxRow& row) {
    std::string name = row.hint ? std::string(kHintPrefix) : std::string();
    return name.append(row.quantity).append(", ").append(row.unit);
}

void ReadEditBoxes(ExerciseFormState& state, const EditTextReader& read) {
    for (const EditBoxRow& row : kRows) state.*row.field = read(row);
}

void WriteEditBoxes(const ExerciseFormState& state, const EditTextReader& read, const EditTextWriter& write) {
    for (const EditBoxRow& row : kRows)
        if (read(row) != state.*row.field) write(row, state.*row.field);
}
