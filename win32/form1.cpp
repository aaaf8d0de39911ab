/*
 * Runs the exercise window: it builds the controls from the planned geometry, turns clicks into
 * exercise actions and handles the window's messages. Edit boxes and buttons are child windows,
 * while labels and the picture are just rectangles and data held by the form. A click goes from
 * WM_COMMAND to RunAction, which copies the controls into an ExerciseFormState, lets the action
 * change that copy and writes it back. Positions are kept in unscrolled content coordinates, so
 * scroll_ is subtracted wherever the window itself is addressed. CreateControls must run before
 * the state is read or written, as it sets the handles and label indices used there.
 */
#include "form1.h"

#include <algorithm>
#include <cmath>

#include "decimal_separator.h"
#include "edit_box.h"
#include "errors.h"
#include "fonts.h"
#include "label_fitting.h"
#include "resource_ids.h"
#include "system_calls.h"
#include "wide_text.h"
#include "window_description.h"
#include "window_placement.h"

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
// Child window identifiers start above IDOK and IDCANCEL.
constexpr int kFirstChildId = 100;

// Unit-level state of the exercise: the nine values, for the whole run.
ExerciseValues exerciseValues;

// What a label measures: its caption, or a space where it has none, so that an
// empty label keeps its line's height.
std::wstring_view MeasuredCaption(const TForm1::Label& label) {
    return label.caption.empty() ? std::wstring_view(L" ") : std::wstring_view(label.caption);
}

COLORREF ToColorRef(Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

// The work area of the monitor that frame lies on most, or is nearest to.
Rect WorkAreaOf(const Rect& frame) {
    // Rect holds a size and RECT holds edges, so the two are converted here and back at the end:
    // left 100 with width 800 gives right 900.
    const RECT rect{frame.left, frame.top, frame.left + frame.width, frame.top + frame.height};
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    // Where the monitor cannot be asked, the primary monitor's work area stands in.
    if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info)) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    }
    const RECT& work = info.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace

TForm1::TForm1(HWND owner, std::span<const std::uint8_t> picture, int pixelsPerInch, ErrorReporter reportError)
    : geometry_(PlanFormGeometry(pixelsPerInch)),
      picture_(picture),
      reportError_(std::move(reportError)),
      icons_(IDI_WINDOW_ICON) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &TForm1::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No class brush: WM_ERASEBKGND claims the erasing, and the drawing is left to Paint, which
    // avoids a flash of blank background.
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = kFormClass;
    RegisterWindowClass(windowClass, "the exercise window");
    // The planned frame is fitted to the monitor it falls on before the window exists, so the
    // window is created in its final place.
    const Rect frame = PlaceFrameInWorkArea(geometry_.frame, WorkAreaOf(geometry_.frame));
    // The window procedure reaches this object from WM_NCCREATE on (WindowProc).
    CreateCheckedWindow(0, kFormClass, Wide(kForm1Description.caption).c_str(),
                        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, frame.left, frame.top,
                        frame.width, frame.height, owner, nullptr, this, "the exercise window");
    // The caption draws the small icon; the large one is made when asked for.
    icons_.SetSmallIcon(window_);
    // WindowProc has already set window_ during the creation call, so its result is not needed and
    // the children can be given their parent here.
    CreateControls();
    UpdateScrollBars();
}

TForm1::~TForm1() = default;

// Walks the planned controls once. The picture leaves only its rectangle and a label only an entry
// in labels_; edit boxes and buttons become windows, listed in children_ in plan order and in
// tabOrder_ by tab index.
void TForm1::CreateControls() {
    std::vector<std::pair<int, HWND>> tabbed;
    int id = kFirstChildId;
    for (const ControlPlace& place : geometry_.controls) {
        const ControlDescription& control = *place.control;
        Rect rect = place.rect;
        switch (control.kind) {
            case ControlKind::Picture:
                pictureRect_ = rect;
                break;
            case ControlKind::Label: {
                Label label{&control,
                            rect,
                            Wide(control.caption),
                            fonts_.For(control.font.family, place.fontHeight, control.font.style),
                            ToColorRef(control.colour),
                            1.0,
                            {}};
                // At this point rect.width is still the planned width; the fitting replaces the
                // label's own width by the measured one.
                FitLabel(label, rect.width);
                const std::string_view name = control.name;
                // Taken before the push, the size is the index the label is about to get. An index
                // stays good when labels_ grows and moves its elements, where a pointer would not.
                if (name == "Label22") label22_ = labels_.size();
                if (name == "Label29") label29_ = labels_.size();
                labels_.push_back(std::move(label));
                break;
            }
            case ControlKind::Edit:
            case ControlKind::Button: {
                HFONT font = fonts_.For(control.font.family, place.fontHeight, control.font.style);
                const bool edit = control.kind == ControlKind::Edit;
                if (edit) rect.height = geometry_.editHeight;
                // Made at their place: moving each afterwards costs the start a round of messages.
                const RECT place{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
                // BS_NOTIFY makes a button send BN_SETFOCUS, on which WM_COMMAND relies to
                // remember the focus and scroll to the control; an edit box sends EN_SETFOCUS
                // without such a style.
                HWND child = edit ? CreateEditBox(window_, id, Wide(control.caption), place)
                                  : CreateCheckedWindow(0, L"BUTTON", Wide(control.caption).c_str(),
                                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY,
                                                        rect.left, rect.top, rect.width, rect.height, window_,
                                                        reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, control.name);
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
                // The row's distance from the start of the table is the box's index in edits_, so
                // edits_ follows the order of EditBoxRows() and not that of the plan.
                if (const EditBoxRow* row = EditBoxRowNamed(control.name))
                    edits_[static_cast<std::size_t>(row - EditBoxRows().data())] = child;
                const std::string_view name = control.name;
                if (name == "Button1") button1_ = child;
                if (name == "Button2") button2_ = child;
                children_.push_back({&control, child, rect, font, ToColorRef(control.colour)});
                tabbed.emplace_back(control.tabIndex, child);
                break;
            }
        }
        // Counts the picture and the labels too: a child window's identifier is 100 plus its
        // position in the plan, so the third control has 102.
        ++id;
    }
    // Pairs sort by tab index first; equal indices would fall back on the handle's value.
    std::sort(tabbed.begin(), tabbed.end());
    for (const auto& [order, child] : tabbed) tabOrder_.push_back(child);
}

// Gives null for a window that is not in children_. The pointer leads into that vector and lasts
// only until it grows.
const TForm1::Child* TForm1::ChildOf(HWND window) const {
    for (const Child& child : children_)
        if (child.window == window) return &child;
    return nullptr;
}

Size TForm1::ContentExtent() const {
    std::vector<Rect> visible{pictureRect_};
    for (const Label& label : labels_) visible.push_back(label.rect);
    for (const Child& child : children_) visible.push_back(child.rect);
    // The :: is needed: without it the name would find this member, which takes no rectangles.
    return ::ContentExtent(visible);
}

void TForm1::FitLabel(Label& label, int designWidth) {
    // A substitute for Arial that draws the caption wider than the layout has
    // room for draws it condensed to that width. The caption's measure serves
    // both the condensing and its place.
    const SIZE size = MeasureText(label.font, MeasuredCaption(label));
    label.condensing = LabelCondensing(size.cx, designWidth);
    PlaceCaption(label, size);
}

// Leaves condensing as FitLabel set it from the first caption, so a later caption is drawn by the
// same factor and its width follows its own length.
void TForm1::MeasureCaption(Label& label) {
    PlaceCaption(label, MeasureText(label.font, MeasuredCaption(label)));
}

// Sets the label's size from the measure. An uncondensed label keeps advances empty; a condensed
// one gets one advance for each character, and their sum as its width.
void TForm1::PlaceCaption(Label& label, SIZE size) {
    label.advances.clear();
    label.rect.height = size.cy;
    if (label.condensing >= 1) {
        label.rect.width = size.cx;
        return;
    }
    // Each character ends where the font puts it, scaled and rounded, so that no
    // rounding adds up along the caption.
    const std::vector<int> ends = CharacterEnds(label.font, MeasuredCaption(label));
    int previous = 0;
    for (const int end : ends) {
        // With ends 10, 21, 31 and condensing 0.9 the scaled ends are 9, 19, 28, so the advances
        // are 9, 10, 9 and the width is 28.
        const int scaled = static_cast<int>(std::lround(end * label.condensing));
        label.advances.push_back(scaled - previous);
        previous = scaled;
    }
    label.rect.width = previous;
}

void TForm1::SetLabelCaption(Label& label, const std::string& caption) {
    const std::wstring wide = Wide(caption);
    if (wide == label.caption) return;
    // The old place must be worked out before MeasureCaption overwrites the size. Both places are
    // invalidated, since a shorter caption leaves part of the old one uncovered and a longer one
    // reaches past it.
    const RECT before{label.rect.left - scroll_.x, label.rect.top - scroll_.y,
                      label.rect.left + label.rect.width - scroll_.x, label.rect.top + label.rect.height - scroll_.y};
    label.caption = wide;
    MeasureCaption(label);
    const RECT after{before.left, before.top, before.left + label.rect.width, before.top + label.rect.height};
    InvalidateRect(window_, &before, FALSE);
    InvalidateRect(window_, &after, FALSE);
}

// Label captions come from labels_, as labels have no window to ask; the edit texts and the
// button's state come from the live windows. Text crosses to the action as UTF-8.
ExerciseFormState TForm1::ReadFormState() const {
    ExerciseFormState state;
    ReadEditBoxes(state, [this](const EditBoxRow& row) { return Utf8(WindowText(EditBox(row))); });
    state.Label22 = Utf8(Label22().caption);
    state.Label29 = Utf8(Label29().caption);
    state.Button1Enabled = IsWindowEnabled(button1_) != FALSE;
    return state;
}

void TForm1::WriteFormState(const ExerciseFormState& state) {
    WriteEditBoxes(
        state, [this](const EditBoxRow& row) { return Utf8(WindowText(EditBox(row))); },
        [this](const EditBoxRow& row, const std::string& text) { SetWindowTextW(EditBox(row), Wide(text).c_str()); });
    SetLabelCaption(labels_[label22_], state.Label22);
    SetLabelCaption(labels_[label29_], state.Label29);
    if ((IsWindowEnabled(button1_) != FALSE) != state.Button1Enabled) {
        // The focus has to leave the button before it is disabled: a disabled window that kept it
        // would leave the keyboard without effect.
        if (!state.Button1Enabled && GetFocus() == button1_) MoveFocus(button1_, true);
        EnableWindow(button1_, state.Button1Enabled ? TRUE : FALSE);
    }
}

// The action works on a copy, so if it throws, the controls stay as they were and onResultsShown
// is not called. exerciseValues is passed by reference and is shared by the whole process, so
// changes made to it before the throw remain.
void TForm1::RunAction(void (*action)(ExerciseFormState&, ExerciseValues&, std::string_view), FormAction shown) {
    ExerciseFormState state = ReadFormState();
    action(state, exerciseValues, DecimalSeparatorSetting);
    WriteFormState(state);
    if (onResultsShown) onResultsShown(*this, shown);
}

// The :: picks the free function that holds the exercise's logic, not this member of the same
// name.
void TForm1::Button1Click(HWND /*sender*/) { RunAction(&::Button1Click, FormAction::Verdict); }

void TForm1::Button2Click(HWND /*sender*/) { RunAction(&::Button2Click, FormAction::Hint); }

// The window reaches its object from its first message, WM_NCCREATE, which
// carries the object as the creation's parameter.
LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TForm1*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        // Ownership passes here, inside the creation call, so the window already belongs to the
        // form when the constructor goes on.
        created->ownedWindow_.Reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come ahead of WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet and
    // get the default handling.
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_GETICON:
            return reinterpret_cast<LRESULT>(icons_.Get(wParam));
        case WM_PAINT:
            Paint();
            return 0;
        case WM_CTLCOLOREDIT:
            // Gives each edit box its own text colour on the system's window colour. The returned
            // brush belongs to the system and must not be deleted; a window not in children_ gets
            // the default colours.
            for (const Child& child : children_) {
                if (child.window != reinterpret_cast<HWND>(lParam)) continue;
                auto dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, child.colour);
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_COMMAND: {
            const auto control = reinterpret_cast<HWND>(lParam);
            const int code = HIWORD(wParam);
            if (code == EN_SETFOCUS || code == BN_SETFOCUS) {
                // The control that has the focus gets it back when the window is active again.
                lastFocus_ = control;
                ScrollIntoView(control);
            }
            // BN_CLICKED is 0, a code that menu commands carry as well, but with a null control.
            if (code != BN_CLICKED || control == nullptr) return 0;
            // The click's dispatch: an exception of the action goes to the error box.
            try {
                if (control == button1_) Button1Click(control);
                else if (control == button2_) Button2Click(control);
            } catch (...) {
                // Caught here because an exception must not unwind through the system code that
                // called the window procedure. Without a reporter it is dropped.
                if (reportError_) reportError_(std::current_exception());
            }
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                break;
            } else if (!activated_) {
                activated_ = true;
                // The first activation sets the starting focus by way of the tab order; later ones
                // give it back to lastFocus_ if that control is still enabled.
                MoveFocus(tabOrder_.empty() ? nullptr : tabOrder_.back(), true);
            } else if (lastFocus_ != nullptr && IsWindowEnabled(lastFocus_)) {
                SetFocus(lastFocus_);
            }
            // The default handling is skipped because it would put the focus on the window itself,
            // taking it from the control.
            return 0;
        case WM_SIZE:
            UpdateScrollBars();
            return 0;
        case WM_QUERYNEWPALETTE:
        // wParam names the window that realized its palette. Repainting on the form's own change
        // could set off the next change, without end.
        case WM_PALETTECHANGED:
            // On a palette display the picture is drawn again in the palette now realized.
            if (message == WM_PALETTECHANGED && reinterpret_cast<HWND>(wParam) == window_) return 0;
            InvalidateRect(window_, nullptr, FALSE);
            return message == WM_QUERYNEWPALETTE ? TRUE : 0;
        case WM_HSCROLL:
            OnScroll(SB_HORZ, wParam);
            return 0;
        case WM_VSCROLL:
            OnScroll(SB_VERT, wParam);
            return 0;
        case WM_SYSCOMMAND:
            // The system uses the low four bits of wParam itself, so they are masked off: 0xF022
            // still counts as SC_MINIMIZE, 0xF020. A form without an owner is minimized in the
            // default way.
            if ((wParam & 0xFFF0) == SC_MINIMIZE && GetWindow(window_, GW_OWNER) != nullptr) {
                // Minimizing the window minimizes the whole application.
                PostMessageW(GetWindow(window_, GW_OWNER), WM_SYSCOMMAND, SC_MINIMIZE, 0);
                return 0;
            }
            break;
        // Hides the window instead of letting the default handling destroy it, so the handle stays
        // valid until ownedWindow_ gives it up; the quit message then ends the message loop.
        case WM_CLOSE:
            closed_ = true;
            ShowWindow(window_, SW_HIDE);
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
