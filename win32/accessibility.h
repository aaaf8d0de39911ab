#pragma once
// What a screen reader has of the window: each edit box named by its row of the
// edit boxes' table (edit_boxes.h), through the system's dynamic annotation,
// since the labels are painted and are no windows a reader could take the name
// from; each button described by what the window shows, and each press
// announced by a UI Automation notification where the system has one, in the
// words of spoken_texts.h.
//
// COM, the annotation service and UI Automation are loaded only once a client
// asks the window or one of its controls for its accessible object
// (WM_GETOBJECT), or at once where a screen reader is running
// (SPI_GETSCREENREADER). Until then a press is kept, for the client that asks
// later, and costs no library.
#include <windows.h>

#include <memory>
#include <string>

#include "spoken_texts.h"

class TForm1;
struct IAccPropServices;

class WindowAccessibility {
public:
    // Takes over form's results for the reader, and watches form and its
    // controls for the first client's request.
    explicit WindowAccessibility(TForm1& form);
    ~WindowAccessibility();
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;

    // Whether COM and the annotation service have been started: a client has
    // asked, or a screen reader was running when the window was made.
    bool Started() const { return started_; }
    // Whether the system took the names.
    bool Annotated() const { return annotated_; }
    // The last text handed to the system's notification; empty while none was,
    // as where the system has no notification.
    const std::wstring& LastAnnouncement() const { return lastAnnouncement_; }
    // The description a button has for a reader (given to the system once a
    // client has asked); empty for another window.
    std::wstring DescriptionOf(HWND button) const;

private:
    struct Libraries;
    static LRESULT CALLBACK WatchRequests(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Watch(HWND window);
    void Unwatch(HWND window);
    void Start();
    void ResultsShown(FormAction action);
    void Describe(HWND button, std::wstring& kept, const std::wstring& description);
    void Announce(HWND source, const std::wstring& text);

    TForm1& form_;
    std::unique_ptr<Libraries> libraries_;
    IAccPropServices* services_ = nullptr;
    bool started_ = false;
    bool comStarted_ = false;
    bool annotated_ = false;
    std::wstring button1Description_;
    std::wstring button2Description_;
    std::wstring lastAnnouncement_;
};
