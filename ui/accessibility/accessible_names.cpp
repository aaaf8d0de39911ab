#include "accessible_names.h"

#include <QString>

#include "TEdit.h"
#include "TLabel.h"
#include "form_controls.h"

namespace {

// The quantities and units are read off the window: the given values from the
// captions left and right of their boxes, the solution's blanks from the
// sentences around them, the hints from the region "Подсказка:". A raised "3"
// beside a unit is written as the cube sign. "М" and "р" are Cyrillic, r, R, V
// and v Latin, as in the window.
using F = Form1Controls;

constexpr AccessibleEditRow kEdits[] = {
    {&F::Edit1, "Радиус орбиты спутника r", "М", false, {&F::Label3, &F::Label5}},
    {&F::Edit3, "Радиус планеты R", "М", false, {&F::Label4, &F::Label10}},
    {&F::Edit6, "М", "Гр", true, {&F::Label26, &F::Label27, &F::Label25}},
    {&F::Edit4, "Средняя плотность планеты", "Гр/м³", false, {&F::Label32, &F::Label33}},
    {&F::Edit5, "Скорость спутника V", "М/с", false, {&F::Label6, &F::Label11}},
    {&F::Edit2, "Масса планеты", "Гр", false, {&F::Label28, &F::Label15}},
    {&F::Edit7, "Объём планеты", "М³", false,
     {&F::Label15, &F::Label30, &F::Label31, &F::Label16, &F::Label17}},
    {&F::Edit8, "v", "М³", true, {&F::Label26, &F::Label35, &F::Label36, &F::Label37}},
    {&F::Edit9, "р", "Гр/м³", true, {&F::Label26, &F::Label38, &F::Label39, &F::Label40}},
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

// The controls of the window that control lies in, or null outside the exercise window.
const Form1Controls* FormOf(const QWidget& control) { return dynamic_cast<const Form1Controls*>(control.window()); }

}  // namespace

const AccessibleEditRow* AccessibleEditRowOf(const TEdit& edit) {
    const Form1Controls* form = FormOf(edit);
    if (form == nullptr) return nullptr;
    for (const AccessibleEditRow& row : kEdits)
        if (form->*row.edit == &edit) return &row;
    return nullptr;
}

std::vector<TLabel*> DescribingLabels(const TEdit& edit) {
    std::vector<TLabel*> labels;
    const AccessibleEditRow* row = AccessibleEditRowOf(edit);
    if (row == nullptr) return labels;
    const Form1Controls* form = FormOf(edit);
    for (TLabel* Form1Controls::*field : row->labels)
        if (field != nullptr) labels.push_back(form->*field);
    return labels;
}

std::vector<TEdit*> DescribedEdits(const TLabel& label) {
    std::vector<TEdit*> edits;
    const Form1Controls* form = FormOf(label);
    if (form == nullptr) return edits;
    for (const AccessibleEditRow& row : kEdits)
        for (TLabel* Form1Controls::*field : row.labels)
            if (field != nullptr && form->*field == &label) edits.push_back(form->*row.edit);
    return edits;
}
