#pragma once
// The exercise window.
//
// How data flows: the window's controls are the exercise's state. A click on
// Button1 or Button2 reaches Button1Click or Button2Click, which copies the
// texts of Edit1..Edit9, the captions of Label22 and Label29 and whether Button1
// is enabled into an ExerciseFormState (ReadFormState), runs the action of the
// same name from exercise_actions.h on it and on the unit's ExerciseValues, and
// copies the state back into the controls (WriteFormState). An action that
// raises has changed nothing in its state, so the write-back never runs and the
// window stays as it was; the exception travels to the application object,
// which shows it in the error box (application.h).
//
// The controls are made from one table (control_table.cpp) by one factory per
// kind (control_factories.h); the keyboard rules are in keyboard_behaviour.h,
// scrolling and load-time scaling in form_scrolling.h and form_scaling.h.
#include <QScrollArea>

#include "embedded_assets.h"
#include "exercise_actions.h"

class QPushButton;
class TEdit;
class TImage;
class TLabel;

class TForm1 : public QScrollArea {
    Q_OBJECT

public:
    // Creates the window hidden, laid out for a screen of pixelsPerInch (the
    // screen's own by default), on the JPEG backgroundPicture (the embedded one by
    // default). Throws Exception("JPEG error #<n>") when the picture's header
    // cannot be read: then there is no window.
    explicit TForm1(int pixelsPerInch = ScreenPixelsPerInch(),
                    const QByteArray& backgroundPicture = BackgroundPictureData());
    ~TForm1() override;

    // The controls, in their declared order. The window owns them.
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

    // Judges the student's density (exercise_actions.h).
    void Button1Click(QObject* Sender);
    // Reveals the computed mass, volume and density (exercise_actions.h).
    void Button2Click(QObject* Sender);

    // The part of the window that the actions read and write.
    ExerciseFormState ReadFormState() const;
    void WriteFormState(const ExerciseFormState& state);

    // The widget that holds the controls and scrolls inside the window.
    QWidget* Client() const { return widget(); }

    // The pixels per inch of the primary screen that the layout scales to: what
    // remains after Qt's device-pixel ratio (screen_scaling.h).
    static int ScreenPixelsPerInch();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitOuterSizeToFrame();

    bool outerSizeFitted_ = false;
};
