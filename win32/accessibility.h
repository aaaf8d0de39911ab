#pragma once
// What a screen reader has of the window: each edit box named by its row of the
// edit boxes' table (edit_boxes.h), through the system's dynamic annotation,
// since the labels are painted and are no windows a reader could take the name
// from; each button described, and each press announced by a UI Automation
// notification where the system has one, in the words of spoken_texts.h.
#include <windows.h>

#include <map>
#include <string>

#include "spoken_texts.h"

class TForm1;
struct IAccPropServices;

class WindowAccessibility {
public:
    // Names form's edit boxes, describes its buttons and takes over its results
    // for the reader.
    explicit WindowAccessibility(TForm1& form);
    ~WindowAccessibility();
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;

    // Whether the system took the names.
    bool Annotated() const { return annotated_; }
    // The last text handed to the system's notification; empty while none was,
    // where the system has no notification.
    const std::wstring& LastAnnouncement() const { return lastAnnouncement_; }
    // The last description handed to the system for a button; empty while none was.
    std::wstring DescriptionOf(HWND button) const;

private:
    void ResultsShown(FormAction action);
    void DescribeButtons();
    void Describe(HWND button, const std::wstring& description);
    void Announce(HWND source, const std::wstring& text);

    TForm1& form_;
    IAccPropServices* services_ = nullptr;
    bool comStarted_ = false;
    bool annotated_ = false;
    std::wstring lastAnnouncement_;
    std::map<HWND, std::wstring> descriptions_;
};
