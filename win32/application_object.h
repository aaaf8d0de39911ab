#pragma once
// The application object: the hidden application window that carries the
// task-bar button (the title and the application icon) and owns Form1, the
// message loop, and the error box for an exception of a click. The settings-
// change broadcast and the shell's "TaskbarCreated" reach the application
// window and re-read the decimal separator.
#include <windows.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "form1.h"
#include "owned_handles.h"
#include "show_state.h"
#include "window_icons.h"

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HWND Handle() const { return window_; }
    const std::wstring& Title() const { return title_; }

    // Creates Form1 hidden on picture for the screen's density (the system's
    // when 0); raises when the picture's header is unreadable.
    TForm1& CreateForm(std::span<const std::uint8_t> picture, int pixelsPerInch = 0);
    TForm1* Form1() const { return form1_.get(); }

    // Shows Form1 normally or maximized, or minimizes the whole application to
    // its task-bar button without showing the window.
    void ShowMainForm(ShowState state);
    void Minimize();
    void Restore();

    // Takes and dispatches messages until Form1 is closed; returns the exit code:
    // 0 once Form1 is closed, or, where the system fails to hand over a message,
    // the system's error code (1 if none), after the error box has said so.
    int Run();
    // Dispatches the messages that are waiting, without waiting for more;
    // false once the loop has been asked to end.
    bool ProcessMessages();

    // Reports an exception in the error box, as ErrorBoxFor (error_report.h)
    // makes it: an EAbort is dropped.
    void HandleException(std::exception_ptr exception);
    // Tells why the start failed (a UTF-8 message with its full stop) in the
    // error box, owned by the application window, before any window is shown.
    void ShowStartFailure(const std::string& message);
    // As ShowStartFailure, where no application window could be made.
    static void ShowStartFailureAlone(const std::string& message);

    // The error box, for tests: replaces the message box, given caption and text.
    std::function<void(const std::wstring& caption, const std::wstring& text)> errorBoxForTests;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Dispatch(MSG& message);
    void ShowSystemError(DWORD code);

    HWND window_ = nullptr;
    std::wstring title_;
    WindowIcons icons_;  // asked for by the shell, for the task-bar button
    UINT taskbarCreated_ = 0;
    bool quit_ = false;
    // Form1 goes first, then the application window, then the icons it shows.
    OwnedWindow ownedWindow_;
    std::unique_ptr<TForm1> form1_;
};
