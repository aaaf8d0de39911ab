#include "accessible_names.h"

#include <QString>

#include "TEdit.h"
#include "accessible_form_registry.h"
#include "form_controls.h"

namespace {

// The quantities and units are read off the window: the given values from the
// captions left and right of their boxes, the solution's blanks from the
// sentences around them, the hints from the region "Подсказка:". A raised "3"
// beside a unit is written as the cube sign. "М" and "р" are Cyrillic, r, R, V
// and v Latin, as in the window.
using F = Form1Controls;

constexpr AccessibleEditRow kEdits[] = {
    {&F::Edit1, "Радиус орбиты спутника r", "М", false},
    {&F::Edit3, "Радиус планеты R", "М", false},
    {&F::Edit6, "М", "Гр", true},
    {&F::Edit4, "Средняя плотность планеты", "Гр/м³", false},
    {&F::Edit5, "Скорость спутника V", "М/с", false},
    {&F::Edit2, "Масса планеты", "Гр", false},
    {&F::Edit7, "Объём планеты", "М³", false},
    {&F::Edit8, "v", "М³", true},
    {&F::Edit9, "р", "Гр/м³", true},
};

constexpr const char* kHintPrefix = "Подсказка: ";
constexpr const char* kPictureName = "Формула: V = √(G·M/R)";

}  // namespace

std::span<const AccessibleEditRow> AccessibleEditTable() { return kEdits; }

QString AccessibleEditName(const AccessibleEditRow& row) {
    const QString quantity = QString::fromUtf8(row.quantity) + QStringLiteral(", ") + QString::fromUtf8(row.unit);
    return row.hint ? QString::fromUtf8(kHintPrefix) + quantity : quantity;
}

QString PictureAccessibleName() { return QString::fromUtf8(kPictureName); }

namespace {

// The controls of the window that control lies in, or null outside an exercise window.
const Form1Controls* FormOf(const QWidget& control) { return RegisteredFormControls(*control.window()); }

}  // namespace

const AccessibleEditRow* AccessibleEditRowOf(const TEdit& edit) {
    const Form1Controls* form = FormOf(edit);
    if (form == nullptr) return nullptr;
    for (const AccessibleEditRow& row : kEdits)
        if (form->*row.edit == &edit) return &row;
    return nullptr;
}
