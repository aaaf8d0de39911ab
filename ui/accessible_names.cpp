#include "accessible_names.h"

#include <QString>

#include "TEdit.h"
#include "Unit1.h"

namespace {

// The quantities and units are read off the window: the given values from the
// captions left and right of their boxes, the solution's blanks from the
// sentences around them, the hints from the region "Подсказка:". A raised "3"
// beside a unit is written as the cube sign. "М" and "р" are Cyrillic, r, R, V
// and v Latin, as in the window.
constexpr AccessibleEditRow kEdits[] = {
    {&TForm1::Edit1, "Радиус орбиты спутника r", "М", false},
    {&TForm1::Edit3, "Радиус планеты R", "М", false},
    {&TForm1::Edit6, "М", "Гр", true},
    {&TForm1::Edit4, "Средняя плотность планеты", "Гр/м³", false},
    {&TForm1::Edit5, "Скорость спутника V", "М/с", false},
    {&TForm1::Edit2, "Масса планеты", "Гр", false},
    {&TForm1::Edit7, "Объём планеты", "М³", false},
    {&TForm1::Edit8, "v", "М³", true},
    {&TForm1::Edit9, "р", "Гр/м³", true},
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

const TForm1* FormOf(const QWidget& control) { return qobject_cast<const TForm1*>(control.window()); }

}  // namespace

const AccessibleEditRow* AccessibleEditRowOf(const TEdit& edit) {
    const TForm1* form = FormOf(edit);
    if (form == nullptr) return nullptr;
    for (const AccessibleEditRow& row : kEdits)
        if (form->*row.edit == &edit) return &row;
    return nullptr;
}
