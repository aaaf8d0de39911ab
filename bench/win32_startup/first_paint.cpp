#include "first_paint.h"

#include <cstdio>
#include <vector>

namespace {

struct Watched {
    HWND window;
    WNDPROC original;
    bool painted;
};

HWND topWindow;
std::vector<Watched> watched;

Watched* Find(HWND window) {
    for (Watched& entry : watched)
        if (entry.window == window) return &entry;
    return nullptr;
}

bool AllPainted() {
    for (const Watched& entry : watched)
        if (!entry.painted) return false;
    return true;
}

LRESULT CALLBACK AfterPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Watched* entry = Find(window);
    if (entry == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC original = entry->original;
    const LRESULT result = CallWindowProcW(original, window, message, wParam, lParam);
    if (message == WM_PAINT && !entry->painted) {
        entry->painted = true;
        // The probe is the last subclass: the window gets its own procedure back.
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        if (AllPainted()) {
            // Hands every window's drawing to the display before the time is taken.
            GdiFlush();
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            PostMessageW(topWindow, WM_CLOSE, 0, 0);
        }
    }
    return result;
}

// Children shown, and at least partly inside the top window's client area: the
// ones that get a paint of their own.
BOOL CALLBACK AddChild(HWND child, LPARAM) {
    if (GetParent(child) != topWindow || (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) == 0) return TRUE;
    RECT client;
    RECT place;
    RECT common;
    GetClientRect(topWindow, &client);
    GetWindowRect(child, &place);
    MapWindowPoints(HWND_DESKTOP, topWindow, reinterpret_cast<POINT*>(&place), 2);
    if (IntersectRect(&common, &client, &place)) watched.push_back({child, nullptr, false});
    return TRUE;
}

}  // namespace

void ReportFullPaint(HWND window) {
    topWindow = window;
    watched.push_back({window, nullptr, false});
    EnumChildWindows(window, &AddChild, 0);
    for (Watched& entry : watched)
        entry.original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(entry.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfterPaint)));
}
