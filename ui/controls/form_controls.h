#pragma once
// The fields that hold the exercise window's controls, in their declared order.
// TForm1 (Unit1.h) has them; control_fields.h binds the window's description to them
// by member pointers of this struct, so it needs only these declarations and not the
// window.
class QPushButton;
class TEdit;
class TImage;
class TLabel;

// The window owns the controls.
struct Form1Controls {
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;
    TLabel* Label9 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel* Label19 = nullptr;
    TLabel* Label20 = nullptr;
    TLabel* Label22 = nullptr;
    TEdit* Edit6 = nullptr;
    TLabel* Label24 = nullptr;
    TLabel* Label26 = nullptr;
    TLabel* Label27 = nullptr;
    QPushButton* Button2 = nullptr;
    TLabel* Label29 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label17 = nullptr;
    TEdit* Edit4 = nullptr;
    TLabel* Label18 = nullptr;
    TLabel* Label25 = nullptr;
    TEdit* Edit5 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label21 = nullptr;
    TLabel* Label23 = nullptr;
    TLabel* Label28 = nullptr;
    TEdit* Edit2 = nullptr;
    TLabel* Label30 = nullptr;
    TLabel* Label31 = nullptr;
    TEdit* Edit7 = nullptr;
    TLabel* Label32 = nullptr;
    TLabel* Label33 = nullptr;
    TLabel* Label34 = nullptr;
    TLabel* Label35 = nullptr;
    TEdit* Edit8 = nullptr;
    TLabel* Label36 = nullptr;
    TLabel* Label37 = nullptr;
    TLabel* Label38 = nullptr;
    TEdit* Edit9 = nullptr;
    TLabel* Label39 = nullptr;
    TLabel* Label40 = nullptr;
};
