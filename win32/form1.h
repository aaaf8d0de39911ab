#pragma once
// Form1, the exercise window (class TForm1), on Win32: the picture and the
// labels painted by the window itself, in table order, the edit boxes and the
// buttons as child windows above them; its keyboard rules, its scrolling, and the
// two buttons bound to the exercise's actions.
#include <windows.h>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "background_picture.h"
#include "edit_boxes.h"
#include "exercise_actions.h"
#include "fonts.h"
#include "form_geometry.h"
#include "owned_handles.h"
#include "scrolling_rules.h"
#include "spoken_texts.h"
#include "window_icons.h"

class TForm1 {
public:
    // A label: drawn by the window, transparent, in its font and colour.
    struct Label {
        const ControlDescription* control;
        Rect rect;  // in the content, sized to its text
        std::wstring caption;
        HFONT font;  // held by the window's font table
        COLORREF colour;
        // The horizontal scale it is drawn at: 1, or less where the caption in a
        // substitute font is wider than the layout allows.
        double condensing;
        // Where the caption is condensed: the advance of each character, the
        // font's own scaled, so that the caption ends at its width.
        std::vector<INT> advances;
    };
    // An edit box or a button: a child window.
    struct Child {
        const ControlDescription* control;
        HWND window;
        Rect rect;  // in the content
        HFONT font;  // held by the window's font table
        COLORREF colour;
    };

    // Raised exceptions of a click are handed to reportError, where the click
    // is dispatched.
    using ErrorReporter = std::function<void(std::exception_ptr)>;

    // Creates the window hidden, owned by owner, for a screen of pixelsPerInch,
    // on the JPEG picture (whose header must be readable; it must outlive the
    // window), with its window icons. Raises where the picture's header cannot
    // be read or the system makes no window.
    TForm1(HWND owner, std::span<const std::uint8_t> picture, int pixelsPerInch, ErrorReporter reportError);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }
    // Whether the window has been closed: the end of the run.
    bool Closed() const { return closed_; }
    const FormGeometry& Geometry() const { return geometry_; }
    const std::vector<Label>& Labels() const { return labels_; }
    const std::vector<Child>& Children() const { return children_; }
    const FontTable& Fonts() const { return fonts_; }
    const BackgroundPicture& Picture() const { return picture_; }
    // The picture's rectangle in the content.
    Rect PictureRect() const { return pictureRect_; }
    // The controls the window's behaviour reaches.
    HWND EditBox(const EditBoxRow& row) const { return edits_[static_cast<std::size_t>(&row - EditBoxRows().data())]; }
    HWND Button1() const { return button1_; }
    HWND Button2() const { return button2_; }
    const Label& Label22() const { return labels_[label22_]; }
    const Label& Label29() const { return labels_[label29_]; }

    // The controls that take part in the tab order, in that order.
    const std::vector<HWND>& TabOrder() const { return tabOrder_; }

    // The extent of the content: the farthest right and bottom edges of the controls.
    Size ContentExtent() const;
    // How far the content is scrolled.
    POINT ScrollPosition() const { return scroll_; }

    // The two actions on the window's controls.
    void Button1Click(HWND sender);
    void Button2Click(HWND sender);

    // The part of the window that the actions read and write.
    ExerciseFormState ReadFormState() const;

    // The window's keyboard rules for a message about to be dispatched; true when
    // the message was taken and must not be dispatched.
    bool PreTranslateMessage(const MSG& message);

    // Gives the focus to the first control after from (before it when !forward)
    // in tab order that can take it, wrapping around; an edit box entered so
    // has its whole text selected. False when none can take it.
    bool MoveFocus(HWND from, bool forward);

    // What the screen reader is told about the window's results: called after
    // each action that ran, set by the accessibility bridge.
    std::function<void(TForm1&, FormAction action)> onResultsShown;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void Paint();
    void SetLabelCaption(Label& label, const std::string& caption);
    void FitLabel(Label& label, int designWidth);
    void MeasureCaption(Label& label);
    void PlaceCaption(Label& label, SIZE size);
    void WriteFormState(const ExerciseFormState& state);
    void RunAction(void (*action)(ExerciseFormState&, ExerciseValues&, std::string_view), FormAction shown);
    const Child* ChildOf(HWND window) const;

    void UpdateScrollBars();
    void ScrollTo(int x, int y);
    void OnScroll(int bar, WPARAM wParam);
    void ScrollIntoView(HWND control);

    HWND window_ = nullptr;
    FormGeometry geometry_;
    BackgroundPicture picture_;
    Rect pictureRect_;
    ErrorReporter reportError_;
    FontTable fonts_;  // before the controls that draw in them
    std::vector<Label> labels_;
    std::vector<Child> children_;
    std::vector<HWND> tabOrder_;
    std::array<HWND, kEditBoxCount> edits_{};
    HWND button1_ = nullptr;
    HWND button2_ = nullptr;
    std::size_t label22_ = 0;
    std::size_t label29_ = 0;
    WindowIcons icons_;
    OwnedPalette palette_;  // the halftone palette, on a palette display
    POINT scroll_{0, 0};
    bool activated_ = false;
    bool closed_ = false;
    HWND lastFocus_ = nullptr;
    // Last, so that the window goes first, before what it draws with.
    OwnedWindow ownedWindow_;
};
