#pragma once
// One factory per kind of control: each makes its control on the client area
// from a row of the control table, scaled by the window's load-time scale.
#include "control_table.h"
#include "form_scaling.h"

class QPushButton;
class QWidget;
class TEdit;
class TImage;
class TLabel;

// Height of an edit box at 96 pixels per inch with the 13 px design font.
inline constexpr int kDesignEditHeight = 24;

TImage* MakePicture(QWidget* client, const ControlRow& row, FormScale scale);
TLabel* MakeLabel(QWidget* client, const ControlRow& row, FormScale scale);
TEdit* MakeEdit(QWidget* client, const ControlRow& row, FormScale scale);
QPushButton* MakeButton(QWidget* client, const ControlRow& row, FormScale scale);

// Makes the control of row with the factory of its kind and stores it in its
// field of form.
void MakeControl(Form1Controls& form, QWidget* client, const ControlRow& row, FormScale scale);

// Height of an edit box in font: the font's line height plus eight one-pixel
// borders, plus the pixel by which the design font's line height on this system
// falls short of the 16 px that the table's 24 px were made for.
int EditHeight(const QFont& font);
