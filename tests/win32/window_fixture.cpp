/*
 * Runs the real window inside the test's own process, so its posted messages wait until a helper
 * here dispatches them. SetUp builds the application, then the form, then the accessibility object
 * on that form, and waits for the window to be painted and focused; TearDown releases them in the
 * reverse order. Click and SetText send messages straight to a control, while PressKey and ClickAt
 * go through the system's input and so depend on the focus and the cursor position.
 */
#include "window_fixture.h"

#include "decimal_separator.h"
#include "extended.h"
#include "run_program.h"
#include "wide_text.h"

// The condition is tested before the deadline, so one that already holds gives true even with a
// timeout of 0.
bool WaitUntil(TApplication& app, const std::function<bool()>& condition, int timeoutMs) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!condition()) {
        if (GetTickCount64() > end) return false;
        app.ProcessMessages();
        if (condition()) return true;
        // Sleeps until a message arrives, but at most about 20 ms, so a condition that no message
        // signals is still polled.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

std::string Narrow(const std::wstring& text) { return Utf8(text); }

void WindowTest::SetUp() {
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    application_ = std::make_unique<TApplication>();
    if (!RealErrorBoxes()) {
        application_->errorBoxForTests = [this](const std::wstring& caption, const std::wstring& text) {
            errorBoxes.push_back({caption, text});
        };
    }
    application_->CreateForm(BackgroundPictureResource(), PixelsPerInch());
    accessibility_ = std::make_unique<WindowAccessibility>(Form());
    application_->ShowMainForm(ShowState::Normal);
    SetForegroundWindow(Form().Handle());
    // Activation puts the focus in Edit1 and the first paint decodes the picture, so both together
    // show that the window is ready.
    ASSERT_TRUE(WaitUntil(App(), [&] { return Form().Picture().Decoded() && GetFocus() == Child("Edit1"); }))
        << "the window was not painted and activated";
}

void WindowTest::TearDown() {
    accessibility_.reset();
    application_.reset();
}

std::wstring WindowTest::Text(const char* name) {
    HWND window = Child(name);
    // One extra character for the null that GetWindowTextW writes; the returned count then trims
    // it: "2,5" needs 4 and ends as 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring WindowTest::Caption(const char* label) { return Form().FindLabel(label)->caption; }

void WindowTest::SetText(const char* edit, const std::wstring& text) { SetWindowTextW(Child(edit), text.c_str()); }

void WindowTest::Click(const char* button) {
    SendMessageW(Child(button), BM_CLICK, 0, 0);
    App().ProcessMessages();
}

void WindowTest::PressKey(WORD key, bool shift) {
    std::vector<INPUT> inputs;
    auto add = [&](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    if (shift) add(VK_SHIFT, false);
    add(key, false);
    add(key, true);
    // Shift goes up after the key, which makes its release the last message to wait for.
    if (shift) add(VK_SHIFT, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Dispatched as the loop does, until the last key's release has been.
    const WORD last = shift ? VK_SHIFT : key;
    bool released = false;
    MSG message;
    const ULONGLONG end = GetTickCount64() + 5000;
    while (!released && GetTickCount64() < end) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            continue;
        }
        if (message.message == WM_QUIT) {
            // PeekMessageW has taken the quit message off the queue, so it is posted again for the
            // application's own loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // F10 and keys pressed with Alt are released as WM_SYSKEYUP.
        released = (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) && message.wParam == last;
        if (!Form().PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    App().ProcessMessages();
    ASSERT_TRUE(released) << "the key did not come back";
}

void WindowTest::ClickAt(POINT client) {
    POINT screen = client;
    ClientToScreen(Form().Handle(), &screen);
    SetCursorPos(screen.x, screen.y);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
    WaitUntil(App(), [] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; });
    App().ProcessMessages();
}

COLORREF WindowTest::Pixel(int x, int y) {
    UpdateWindow(Form().Handle());
    HDC dc = GetDC(Form().Handle());
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(Form().Handle(), dc);
    return colour;
}

RECT WindowTest::ChildRect(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    // The rectangle's two corners are converted as two points, from the screen (null) to the
    // client area.
    MapWindowPoints(nullptr, Form().Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
