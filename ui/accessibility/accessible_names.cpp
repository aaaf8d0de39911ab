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
constexpr AccessibleEditRow kEdits[] = {
    {&Form1Controls::Edit1, "Радиус орбиты спутника r", "М", false, {&Form1Controls::Label3, &Form1Controls::Label5}},
    {&Form1Controls::Edit3, "Радиус планеты R", "М", false, {&Form1Controls::Label4, &Form1Controls::Label10}},
    {&Form1Controls::Edit6, "М", "Гр", true, {&Form1Controls::Label26, &Form1Controls::Label27, &Form1Controls::Label25}},
    {&Form1Controls::Edit4, "Средняя плотность планеты", "Гр/м³", false, {&Form1Controls::Label32, &Form1Controls::Label33}},
    {&Form1Controls::Edit5, "Скорость спутника V", "М/с", false, {&Form1Controls::Label6, &Form1Controls::Label11}},
    {&Form1Controls::Edit2, "Масса планеты", "Гр", false, {&Form1Controls::Label28, &Form1Controls::Label15}},
    {&Form1Controls::Edit7, "Объём планеты", "М³", false,
     {&Form1Controls::Label15, &Form1Controls::Label30, &Form1Controls::Label31, &Form1Controls::Label16, &Form1Controls::Label17}},
    {&Form1Controls::Edit8, "v", "М³", true, {&Form1Controls::Label26, &Form1Controls::Label35, &Form1Controls::Label36, &Form1Controls::Label37}},
    {&Form1Controls::Edit9, "р", "Гр/м³", true, {&Form1Controls::Label26, &Form1Controls::Label38, &Form1Controls::Label39, &Form1Controls::Label40}},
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
