#pragma once
// The window's controls as the Qt window holds them: each control of the
// description (control_description.h) bound, by its name, to the field of
// Form1Controls that holds it.
#include <variant>

#include "control_description.h"
#include "form_controls.h"

class QWidget;

// The field of the window that holds a control; its type is the control's kind, in
// the order of ControlKind.
using ControlField = std::variant<TImage* Form1Controls::*, TLabel* Form1Controls::*,
                                  TEdit* Form1Controls::*, QPushButton* Form1Controls::*>;

// The field named as control is, whose type is control's kind; throws
// std::logic_error for a control that has no such field.
ControlField FieldOf(const ControlDescription& control);

// The control of form that control describes.
QWidget* ControlOf(const Form1Controls& form, const ControlDescription& control);
