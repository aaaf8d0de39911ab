/*
 * Binds a described control to a member pointer of Form1Controls by finding its name in a fixed
 * table and checking its kind. FieldOf does the lookup and the check; ControlOf applies the member
 * pointer to one form to read the control there. The table is tied to no form, so a field added to
 * Form1Controls needs a row here too, or FieldOf throws for it.
 */
#include "control_fields.h"

#include <QPushButton>
#include <stdexcept>
#include <string>
#include <string_view>

#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"

namespace {

struct NamedField {
    const char* name;
    ControlField field;
};

using F = Form1Controls;

// Every field of Form1Controls, in its declared order.
const NamedField kFields[] = {
    {"Image1", &F::Image1},   {"Label1", &F::Label1},   {"Label2", &F::Label2},   {"Label3", &F::Label3},
    {"Label4", &F::Label4},   {"Edit1", &F::Edit1},     {"Label6", &F::Label6},   {"Label8", &F::Label8},
    {"Button1", &F::Button1}, {"Label9", &F::Label9},   {"Edit3", &F::Edit3},     {"Label19", &F::Label19},
    {"Label20", &F::Label20}, {"Label22", &F::Label22}, {"Edit6", &F::Edit6},     {"Label24", &F::Label24},
    {"Label26", &F::Label26}, {"Label27", &F::Label27}, {"Button2", &F::Button2}, {"Label29", &F::Label29},
    {"Label7", &F::Label7},   {"Label14", &F::Label14}, {"Label15", &F::Label15}, {"Label16", &F::Label16},
    {"Label17", &F::Label17}, {"Edit4", &F::Edit4},     {"Label18", &F::Label18}, {"Label25", &F::Label25},
    {"Edit5", &F::Edit5},     {"Label5", &F::Label5},   {"Label10", &F::Label10}, {"Label11", &F::Label11},
    {"Label12", &F::Label12}, {"Label13", &F::Label13}, {"Label21", &F::Label21}, {"Label23", &F::Label23},
    {"Label28", &F::Label28}, {"Edit2", &F::Edit2},     {"Label30", &F::Label30}, {"Label31", &F::Label31},
    {"Edit7", &F::Edit7},     {"Label32", &F::Label32}, {"Label33", &F::Label33}, {"Label34", &F::Label34},
    {"Label35", &F::Label35}, {"Edit8", &F::Edit8},     {"Label36", &F::Label36}, {"Label37", &F::Label37},
    {"Label38", &F::Label38}, {"Edit9", &F::Edit9},     {"Label39", &F::Label39}, {"Label40", &F::Label40},
};

}  // namespace

ControlField FieldOf(const ControlDescription& control) {
    for (const NamedField& named : kFields) {
        if (std::string_view(named.name) != control.name) continue;
        // The variant's index stands for the kind only while both keep one order: the QPushButton
        // field Button1 has index 3. Names are unique in the table, so a mismatch ends the search
        // and throws.
        if (named.field.index() != static_cast<std::size_t>(control.kind)) break;
        return named.field;
    }
    throw std::logic_error(std::string("the window has no field of its kind for ") + control.name);
}

QWidget* ControlOf(const Form1Controls& form, const ControlDescription& control) {
    // std::visit needs one return type for all four pointer types, hence the explicit QWidget*.
    // The result is null while the field is unset.
    return std::visit([&form](auto field) -> QWidget* { return form.*field; }, FieldOf(control));
}
