#pragma once
// The Win32 window in the test's own process: the application object with Form1
// made for a screen density, shown, first painted and active; what the error box
// would show is kept instead of a box being shown, unless a test asks for the
// real one.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accessibility.h"
#include "application_object.h"

// The window's child (edit box or button) or label of that name in the window's
// description, for the tests to reach it by; null for none.
HWND FindChild(const TForm1& form, std::string_view name);
const TForm1::Label* FindLabel(const TForm1& form, std::string_view name);

// Runs `show`, which brings up a message box on this thread and returns once it
// is closed; meanwhile another thread finds the box, lets `look` read it and
// closes it with OK. False when no box came up within 10 s.
bool CloseMessageBoxWhile(const std::function<void()>& show, const std::function<void(HWND box)>& look);

// Dispatches app's messages until condition holds; false when timeoutMs pass first.
bool WaitUntil(TApplication& app, const std::function<bool()>& condition, int timeoutMs = 5000);

struct ShownErrorBox {
    std::wstring caption;
    std::wstring text;
};

class WindowTest : public ::testing::Test {
protected:
    // The screen density the window is made for.
    virtual int PixelsPerInch() const { return 96; }
    // Whether error boxes are real message boxes rather than kept.
    virtual bool RealErrorBoxes() const { return false; }

    void SetUp() override;
    void TearDown() override;

    TApplication& App() { return *application_; }
    TForm1& Form() { return *App().Form1(); }
    WindowAccessibility& Accessibility() { return *accessibility_; }
    HWND Child(const char* name) { return FindChild(Form(), name); }
    std::wstring Text(const char* name);
    std::wstring Caption(const char* label);
    // Replaces an edit box's text, as typing would.
    void SetText(const char* edit, const std::wstring& text);
    // Clicks a button through its own click.
    void Click(const char* button);
    // Presses and releases a key on the keyboard, with Shift held when shift,
    // in the control `focus` when given (first given the focus); returns once
    // the key's messages have been dispatched.
    void PressKey(WORD key, bool shift = false, HWND focus = nullptr);
    // Presses and releases key with modifier (VK_CONTROL, VK_SHIFT) held.
    void PressKeyWith(WORD modifier, WORD key);
    // Holds key down while it comes `repeats` more times, as a key held down
    // repeats, then releases it.
    void HoldKey(WORD key, int repeats);
    // Clicks the left mouse button at a point of the client area.
    void ClickAt(POINT client);
    // The colour of a pixel of the client area as the screen shows it.
    COLORREF Pixel(int x, int y);
    // The rectangle of a child window in the client area.
    RECT ChildRect(HWND child);

    std::vector<ShownErrorBox> errorBoxes;

private:
    // Sends the keyboard inputs (key code, whether a release) and dispatches their
    // messages as the loop does, until the release of `last` has been.
    void SendKeys(const std::vector<std::pair<WORD, bool>>& keys);

    std::unique_ptr<TApplication> application_;
    std::unique_ptr<WindowAccessibility> accessibility_;
};

std::string Narrow(const std::wstring& text);
