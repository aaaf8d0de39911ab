#include "accessible_names.h"

#include <QString>

#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"

namespace {

// The quantities and units are read off the window: the given values from the
// captions left and right of their boxes, the solution's blanks from the
// sentences around them, the hints from the region "Подсказка:". A raised "3"
// beside a unit is written as the cube sign. "М" and "р" are Cyrillic, r, R, V
// and v Latin, as in the window.
constexpr AccessibleEditRow kEdits[] = {
    {&TForm1::Edit1, "Радиус орбиты спутника r", "М", false, {&TForm1::Label3, &TForm1::Label5}},
    {&TForm1::Edit3, "Радиус планеты R", "М", false, {&TForm1::Label4, &TForm1::Label10}},
    {&TForm1::Edit6, "М", "Гр", true, {&TForm1::Label26, &TForm1::Label27, &TForm1::Label25}},
    {&TForm1::Edit4, "Средняя плотность планеты", "Гр/м³", false, {&TForm1::Label32, &TForm1::Label33}},
    {&TForm1::Edit5, "Скорость спутника V", "М/с", false, {&TForm1::Label6, &TForm1::Label11}},
    {&TForm1::Edit2, "Масса планеты", "Гр", false, {&TForm1::Label28, &TForm1::Label15}},
    {&TForm1::Edit7, "Объём планеты", "М³", false,
     {&TForm1::Label15, &TForm1::Label30, &TForm1::Label31, &TForm1::Label16, &TForm1::Label17}},
    {&TForm1::Edit8, "v", "М³", true, {&TForm1::Label26, &TForm1::Label35, &TForm1::Label36, &TForm1::Label37}},
    {&TForm1::Edit9, "р", "Гр/м³", true, {&TForm1::Label26, &TForm1::Label38, &TForm1::Label39, &TForm1::Label40}},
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

std::vector<TLabel*> DescribingLabels(const TEdit& edit) {
    std::vector<TLabel*> labels;
    const AccessibleEditRow* row = AccessibleEditRowOf(edit);
    if (row == nullptr) return labels;
    const TForm1* form = FormOf(edit);
    for (TLabel* TForm1::*field : row->labels)
        if (field != nullptr) labels.push_back(form->*field);
    return labels;
}

std::vector<TEdit*> DescribedEdits(const TLabel& label) {
    std::vector<TEdit*> edits;
    const TForm1* form = FormOf(label);
    if (form == nullptr) return edits;
    for (const AccessibleEditRow& row : kEdits)
        for (TLabel* TForm1::*field : row.labels)
            if (field != nullptr && form->*field == &label) edits.push_back(form->*row.edit);
    return edits;
}
