#pragma once
// What a screen reader has of the window: each edit box named by what its
// labels say ("Радиус орбиты спутника r, М"; a hint box after "Подсказка: "),
// through the system's dynamic annotation, since the labels are painted and
// are no windows a reader could take the name from; each button described by
// what its last press showed; and each press announced by a UI Automation
// notification where the system has one.
#include <windows.h>

#include <string>
#include <string_view>

class TForm1;
struct IAccPropServices;

// The accessible name of an edit box of the window ("Edit1" ... "Edit9"); empty
// for another name.
std::wstring AccessibleEditName(std::string_view edit);

// Button2's description for what the window shows: the hint marker with the
// three hint values, e.g. "Подсказка! М = 1 Гр, v = 4,18666666666667 М³, р = 0,24 Гр/м³";
// empty before the hint is given.
std::wstring HintSummary(const TForm1& form);

class WindowAccessibility {
public:
    // Names form's edit boxes and takes over its results for the reader.
    explicit WindowAccessibility(TForm1& form);
    ~WindowAccessibility();
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;

    // Whether the system took the names.
    bool Annotated() const { return annotated_; }
    // The last text announced, and whether the system had a notification for it.
    const std::wstring& LastAnnouncement() const { return lastAnnouncement_; }
    bool Notified() const { return notified_; }

private:
    void ResultsShown(bool verdict);
    void Describe(HWND button, const std::wstring& description);
    void Announce(HWND source, const std::wstring& text);

    TForm1& form_;
    IAccPropServices* services_ = nullptr;
    bool comStarted_ = false;
    bool annotated_ = false;
    std::wstring lastAnnouncement_;
    bool notified_ = false;
};
