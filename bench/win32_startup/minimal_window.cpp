// The baseline: a Win32 window of the program's size with one painted label, one
// edit box and one button in the program's fonts, to its first painted frame.
#include <windows.h>

#include "first_paint.h"

namespace {

// Set in main before the window exists, because WM_PAINT selects it.
HFONT labelFont;

HFONT Arial(int height, int weight) {
    // A negative height asks for the character height without internal leading, so 16 gives a
    // 16-pixel font.
    return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            // The window class has no background brush, so the background is filled here.
            FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0, 255, 0));
            SelectObject(dc, labelFont);
            // The length counts UTF-16 units, including both trailing blanks, and must change with
            // the text.
            TextOutW(dc, 16, 96, L"Радиус орбиты спутника  r:  ", 28);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_CLOSE:
            // The probe's WM_CLOSE ends the message loop directly; the window itself goes when the
            // process exits.
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int main() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"MinimalWindow";
    RegisterClassExW(&windowClass);
    labelFont = Arial(16, FW_NORMAL);
    // 807 by 628 is the outer size, frame and caption included. WS_CLIPCHILDREN keeps the parent's
    // fill from painting over the edit box and the button.
    HWND window = CreateWindowExW(0, L"MinimalWindow", L"Минимальное окно", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 264,
                                  270, 807, 628, nullptr, nullptr, instance, nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 224,
                                94, 65, 24, window, nullptr, instance, nullptr);
    // FALSE asks for no immediate redraw, as the window is not shown yet.
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(Arial(13, FW_NORMAL)), FALSE);
    HWND button = CreateWindowExW(0, L"BUTTON", L"Вывести результат", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                  360, 336, 145, 57, window, nullptr, instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(Arial(13, FW_BOLD)), FALSE);
    // The probe has to be in place before the window is shown, or the first paint could pass
    // unseen.
    ReportFirstPaint(window);
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(edit);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure; the comparison ends the loop for both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
