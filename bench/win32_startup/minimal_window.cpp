// The baseline: a Win32 window of the program's size with one STATIC label, one
// EDIT box and one BUTTON, in Arial at the program's sizes (Label3, Edit1 and
// Button1), to the end of its full first paint.
#include <windows.h>

#include "first_paint.h"

namespace {

// The minus sign makes CreateFontW match the character height without internal leading: 16 asks
// for a 16-pixel em, not a 16-pixel line cell.
HFONT Arial(int height, int weight) {
    return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // A STATIC control asks its parent for colours before it draws. The text background and
        // the returned brush must be the same colour, or the text would stand in a box. A system
        // brush is never deleted.
        case WM_CTLCOLORSTATIC: {
            auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, RGB(0, 255, 0));
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        // The probe posts this after the last first paint. DefWindowProcW would only destroy the
        // window, and with no WM_DESTROY case to post the quit message the loop in main would not
        // end.
        case WM_CLOSE:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND Child(HWND parent, DWORD extendedStyle, const wchar_t* windowClass, const wchar_t* text, DWORD style, RECT place,
           HFONT font) {
    HWND child = CreateWindowExW(extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                 place.right, place.bottom, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

}  // namespace

int main() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour is its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    RegisterClassExW(&windowClass);
    // The size is that of the whole window, frame and caption included. WS_CLIPCHILDREN keeps the
    // parent's background out of the children's areas.
    HWND window = CreateWindowExW(0, L"MinimalWindow", L"Минимальное окно", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 264,
                                  270, 807, 628, nullptr, nullptr, instance, nullptr);
    // Place as left, top, width, height.
    Child(window, 0, L"STATIC", L"Радиус орбиты спутника  r:  ", SS_LEFT | SS_NOPREFIX, {16, 96, 201, 18},
          Arial(16, FW_NORMAL));
    HWND edit = Child(window, WS_EX_CLIENTEDGE, L"EDIT", L"0", WS_TABSTOP | ES_AUTOHSCROLL, {224, 94, 65, 24},
                      Arial(13, FW_NORMAL));
    Child(window, 0, L"BUTTON", L"Вывести результат", WS_TABSTOP | BS_PUSHBUTTON, {360, 336, 145, 57},
          Arial(13, FW_BOLD));
    // Must follow the last Child call, since it enumerates the children that exist, and precede
    // the loop, which dispatches the paints it watches for.
    ReportFullPaint(window);
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(edit);
    MSG message;
    // Ends on WM_QUIT, which gives 0, and on failure, which gives -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
