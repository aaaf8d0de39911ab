#pragma once
// One factory per kind of control: each makes its control on the client area
// from its description (control_description.h), scaled by the window's load-time
// scale.
#include "control_description.h"
#include "form_controls.h"
#include "form_scaling.h"

class QPushButton;
class QWidget;
class TEdit;
class TImage;
class TLabel;

TImage* MakePicture(QWidget* client, const ControlDescription& control, FormScale scale);
TLabel* MakeLabel(QWidget* client, const ControlDescription& control, FormScale scale);
TEdit* MakeEdit(QWidget* client, const ControlDescription& control, FormScale scale);
QPushButton* MakeButton(QWidget* client, const ControlDescription& control, FormScale scale);

// Makes the described control with the factory of its kind and stores it in its
// field of form (control_fields.h).
void MakeControl(Form1Controls& form, QWidget* client, const ControlDescription& control, FormScale scale);

// Height of an edit box in font, by the rule of layout_scaling.h.
int EditHeight(const QFont& font);
