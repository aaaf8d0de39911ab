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
#include <vector>

#include "accessibility.h"
#include "application_object.h"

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
    HWND Child(const char* name) { return Form().FindChild(name); }
    std::wstring Text(const char* name);
    std::wstring Caption(const char* label);
    // Replaces an edit box's text, as typing would.
    void SetText(const char* edit, const std::wstring& text);
    // Clicks a button through its own click.
    void Click(const char* button);
    // Presses and releases a key on the keyboard, with Shift held when shift;
    // returns once the key's messages have been dispatched.
    void PressKey(WORD key, bool shift = false);
    // Clicks the left mouse button at a point of the client area.
    void ClickAt(POINT client);
    // The colour of a pixel of the client area as the screen shows it.
    COLORREF Pixel(int x, int y);
    // The rectangle of a child window in the client area.
    RECT ChildRect(HWND child);

    std::vector<ShownErrorBox> errorBoxes;

private:
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<WindowAccessibility> accessibility_;
};

std::string Narrow(const std::wstring& text);
