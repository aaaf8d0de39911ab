/*
 * Drives a real Win32 window from a test on the window's own thread. Setup builds the application
 * object, creates and shows the form, then pumps messages until the window is ready. The input
 * helpers inject keyboard and mouse events into the system queue and then dispatch messages
 * themselves, because no other loop runs on this thread. A modal message box is the exception: it
 * blocks this thread, so a second thread has to find it and answer it.
 */
#include "window_fixture.h"

#include <atomic>
#include <thread>

#include "decimal_separator.h"
#include "extended.h"
#include "run_program.h"
#include "system_calls.h"
#include "wide_text.h"

HWND FindChild(const TForm1& form, std::string_view name) {
    for (const TForm1::Child& child : form.Children())
        if (name == child.control->name) return child.window;
    return nullptr;
}

const TForm1::Label* FindLabel(const TForm1& form, std::string_view name) {
    for (const TForm1::Label& label : form.Labels())
        if (name == label.control->name) return &label;
    return nullptr;
}

bool CloseMessageBoxWhile(const std::function<void()>& show, const std::function<void(HWND box)>& look) {
    // Taken before the watcher starts; inside the lambda the call would return the watcher's own
    // id.
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> found{false};
    // The box runs its own loop on this thread; another thread looks at it and closes it.
    std::thread watcher([&] {
        const ULONGLONG end = GetTickCount64() + 10000;
        while (GetTickCount64() < end) {
            HWND box = nullptr;
            EnumThreadWindows(
                thread,
                [](HWND window, LPARAM result) CALLBACK -> BOOL {
                    wchar_t name[16] = {};
                    GetClassNameW(window, name, 16);
                    // #32770 is the window class of system dialogs. TRUE continues the
                    // enumeration, so a box that is not yet visible is passed over and tried again
                    // 20 ms later.
                    if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
                    *reinterpret_cast<HWND*>(result) = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&box));
            if (box != nullptr) {
                look(box);
                found = true;
                // Posted after look has returned, so the box still exists while it is read.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(20);
        }
    });
    show();
    // Joining makes what look wrote readable here. When show returns without a box, this waits out
    // the rest of the 10 s.
    watcher.join();
    return found;
}

bool WaitUntil(TApplication& app, const std::function<bool()>& condition, int timeoutMs) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!condition()) {
        if (GetTickCount64() > end) return false;
        app.ProcessMessages();
        if (condition()) return true;
        // Wakes on new input, or after 20 ms to test a condition that changes without a message.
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
    // Holds on to the form, so it is made after CreateForm and released first in TearDown.
    accessibility_ = std::make_unique<WindowAccessibility>(Form());
    application_->ShowMainForm(ShowState::Normal);
    SetForegroundWindow(Form().Handle());
    // A decoded picture proves the first paint, focus in Edit1 the activation; injected keys go to
    // the focused window.
    ASSERT_TRUE(WaitUntil(App(), [&] { return Form().Picture().Decoded() && GetFocus() == Child("Edit1"); }))
        << "the window was not painted and activated";
}

void WindowTest::TearDown() {
    accessibility_.reset();
    application_.reset();
}

std::wstring WindowTest::Text(const char* name) { return WindowText(Child(name)); }

std::wstring WindowTest::Caption(const char* label) { return FindLabel(Form(), label)->caption; }

void WindowTest::SetText(const char* edit, const std::wstring& text) { SetWindowTextW(Child(edit), text.c_str()); }

void WindowTest::Click(const char* button) {
    SendMessageW(Child(button), BM_CLICK, 0, 0);
    App().ProcessMessages();
}

void WindowTest::PressKey(WORD key, bool shift, HWND focus) {
    if (focus != nullptr) SetFocus(focus);
    if (shift) SendKeys({{VK_SHIFT, false}, {key, false}, {key, true}, {VK_SHIFT, true}});
    else SendKeys({{key, false}, {key, true}});
}

void WindowTest::PressKeyWith(WORD modifier, WORD key) {
    SendKeys({{modifier, false}, {key, false}, {key, true}, {modifier, true}});
}

void WindowTest::HoldKey(WORD key, int repeats) {
    // The first press plus the repeats: repeats = 3 gives four presses, then one release.
    std::vector<std::pair<WORD, bool>> keys(static_cast<std::size_t>(repeats) + 1, {key, false});
    keys.emplace_back(key, true);
    SendKeys(keys);
}

// keys must not be empty, as its last entry decides when the loop ends.
void WindowTest::SendKeys(const std::vector<std::pair<WORD, bool>>& keys) {
    std::vector<INPUT> inputs;
    for (const auto& [code, up] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Dispatched as the loop does, until the last key's release has been.
    const WORD last = keys.back().first;
    bool released = false;
    MSG message;
    const ULONGLONG end = GetTickCount64() + 5000;
    while (!released && GetTickCount64() < end) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            continue;
        }
        if (message.message == WM_QUIT) {
            // Peeking removed the quit message, so it is posted again for the application;
            // released stays false and the assertion below fails.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // Set before dispatch, yet the release itself is still dispatched in this pass.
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
    // Paints any invalid area first, so that the pixel read is not stale.
    UpdateWindow(Form().Handle());
    HDC dc = GetDC(Form().Handle());
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(Form().Handle(), dc);
    return colour;
}

RECT WindowTest::ChildRect(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    // Converts both corners from screen to client coordinates: with the client origin at screen x
    // 268, a left edge at 278 becomes 10.
    MapWindowPoints(nullptr, Form().Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
