/*
 * Runs the exercise on controls that live in the page: a click reads them into a form state, lets
 * the button's handler change it, then writes it back and announces the result. Start-up is a set
 * of steps handed to RunStartup. Exceptions from clicks and painting go to one error box, whose
 * caption is set during start-up, so StartPageWindow has to come first.
 */
#include "page_window.h"

#include <exception>
#include <optional>
#include <string>

#include "decimal_separator.h"
#include "edit_boxes.h"
#include "error_report.h"
#include "exercise_actions.h"
#include "extended.h"
#include "jpeg_decoder.h"
#include "page_bridge.h"
#include "page_description.h"
#include "page_picture.h"
#include "spoken_texts.h"
#include "startup_sequence.h"
#include "title_rule.h"

namespace {

// The numbers of the exercise and the error box's caption, kept for the page's life.
ExerciseValues Values;
std::string Caption;

constexpr const char* kVerdict = "Label22";
constexpr const char* kHintMarker = "Label29";
constexpr const char* kButton1 = "Button1";
constexpr const char* kButton2 = "Button2";

std::string ReadEdit(const EditBoxRow& row) { return page::EditText(row.name); }
void WriteEdit(const EditBoxRow& row, const std::string& text) { page::SetEditText(row.name, text); }

ExerciseFormState ReadFormState() {
    ExerciseFormState state;
    ReadEditBoxes(state, ReadEdit);
    state.Label22 = page::LabelCaption(kVerdict);
    state.Label29 = page::LabelCaption(kHintMarker);
    state.Button1Enabled = page::ControlEnabled(kButton1);
    return state;
}

void DescribeButtons(const ExerciseFormState& state) {
    page::DescribeControl(kButton1, Button1Description(state));
    page::DescribeControl(kButton2, Button2Description(state));
}

void WriteFormState(const ExerciseFormState& state) {
    WriteEditBoxes(state, ReadEdit, WriteEdit);
    page::SetLabelCaption(kVerdict, state.Label22);
    page::SetLabelCaption(kHintMarker, state.Label29);
    page::SetControlEnabled(kButton1, state.Button1Enabled);
    DescribeButtons(state);
}

std::vector<std::size_t> GraphemeEndsOf(std::u32string_view text) { return page::GraphemeEnds(text); }

// The error box for what a handler raised; nothing for an EAbort.
void ShowErrorBoxFor(std::exception_ptr error) {
    const std::optional<ErrorBoxTexts> box = ErrorBoxFor(error, Caption, GraphemeEndsOf);
    if (box) page::ShowErrorBox(box->caption, box->shown, box->copied);
}

}  // namespace

int StartPageWindow(std::string_view fileName) {
    StartupSteps steps;
    steps.readSettings = [] { ReadDecimalSeparator(); };
    // The step captures fileName, itself only a view, by reference: this holds because RunStartup
    // is called before this function returns.
    steps.openApplication = [&] {
        Caption = ApplicationTitle(fileName, [](std::string_view text) { return page::LowerCase(text); });
    };
    steps.createWindow = [] {
        // The header is read before the window is built and its result is dropped, so an exception
        // from it leaves BuildWindow uncalled.
        ReadJpegHeader(BackgroundPicture());
        page::BuildWindow(PageDescriptionJson());
    };
    steps.reportFailure = [](const std::string& message) { page::ReportStartFailure(message); };
    // Reads the controls themselves, so it can run only after createWindow has built them.
    steps.beforeShow = [] { DescribeButtons(ReadFormState()); };
    steps.show = [] { page::ShowWindow(); };
    // The browser runs the loop: the page's part of it is done once it is shown.
    steps.run = [] { return 0; };
    return RunStartup(steps);
}

const std::uint8_t* PaintPagePicture(int width, int height) {
    try {
        // The pointer leads into the buffer kept by BackgroundPictureRgba: the caller must not
        // free it, and the next paint overwrites it.
        return BackgroundPictureRgba(width, height).data();
    } catch (...) {
        ShowErrorBoxFor(std::current_exception());
        return nullptr;
    }
}

void RereadPageDecimalSeparator() { RereadDecimalSeparator(); }

void ClickPageButton(int button) {
    // Any number but 1 means Button2, so 0 or 3 acts like 2.
    const FormAction action = button == 1 ? FormAction::Verdict : FormAction::Hint;
    try {
        // The handler works on this local state, so if it throws, WriteFormState is skipped and
        // the controls keep what they showed.
        ExerciseFormState state = ReadFormState();
        if (action == FormAction::Verdict) {
            Button1Click(state, Values, DecimalSeparatorSetting);
        } else {
            Button2Click(state, Values, DecimalSeparatorSetting);
        }
        WriteFormState(state);
        page::Announce(ActionAnnouncement(action, state));
    } catch (...) {
        ShowErrorBoxFor(std::current_exception());
    }
}
