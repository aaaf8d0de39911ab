#pragma once
// The exercise window.
//
// How data flows: the window's controls are the exercise's state. A click on
// Button1 or Button2 reaches Button1Click or Button2Click, which copies the
// texts of the edit boxes by the rows of their table (edit_boxes.h), the captions of Label22 and Label29 and whether Button1
// is enabled into an ExerciseFormState (ReadFormState), runs the action of the
// same name from exercise_actions.h on it, on the unit's ExerciseValues and
// with the decimal separator of the moment (DecimalSeparatorSetting, read here
// and nowhere else), and copies the state back into the controls (WriteFormState). An action that
// raises has changed nothing in its state, so the write-back never runs and the
// window stays as it was; the exception travels to the application object,
// which shows it in the error box (application.h).
//
// The controls are the fields of Form1Controls (form_controls.h), made from the window's
// description (control_description.h) by one factory per kind (control_factories.h); the
// keyboard rules are in keyboard_behaviour.h, scrolling and load-time scaling in
// form_scrolling.h and form_scaling.h.
#include <QScrollArea>
#include <array>

#include "accessible_form_registry.h"
#include "embedded_assets.h"
#include "exercise_actions.h"
#include "edit_boxes.h"
#include "form_controls.h"

class TForm1 : public QScrollArea, public Form1Controls {
    Q_OBJECT

public:
    // Creates the window hidden, laid out for a screen of pixelsPerInch (the
    // screen's own by default), on the JPEG backgroundPicture (the embedded one by
    // default). Throws Exception("JPEG error #<n>") when the picture's header
    // cannot be read: then there is no window.
    explicit TForm1(int pixelsPerInch = ScreenPixelsPerInch(),
                    const QByteArray& backgroundPicture = BackgroundPictureData());
    ~TForm1() override;

    // Judges the student's density (exercise_actions.h).
    void Button1Click(QObject* Sender);
    // Reveals the computed mass, volume and density (exercise_actions.h).
    void Button2Click(QObject* Sender);

    // The part of the window that the actions read and write.
    ExerciseFormState ReadFormState() const;
    void WriteFormState(const ExerciseFormState& state);

    // The widget that holds the controls and scrolls inside the window.
    QWidget* Client() const { return widget(); }

    // The edit box of a row of the edit boxes' table (edit_boxes.h).
    TEdit& EditOf(const EditBoxRow& row) const;

    // The pixels per inch of the primary screen that the layout scales to: what
    // remains after Qt's device-pixel ratio (screen_scaling.h).
    static int ScreenPixelsPerInch();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitOuterSizeToFrame();

    // First of the members: the window is known to its accessibility
    // interfaces before it makes its controls.
    AccessibleFormRegistration accessibility_{*this, *this};

    bool outerSizeFitted_ = false;
    // The edit boxes, in the order of their table's rows.
    std::array<TEdit*, kEditBoxCount> edits_{};
};
