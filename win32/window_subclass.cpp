#include "window_subclass.h"

void PutInFront(HWND window, const wchar_t* tag, WNDPROC procedure) {
    SetPropW(window, tag, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

LRESULT CallBehind(const wchar_t* tag, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto behind = reinterpret_cast<WNDPROC>(GetPropW(window, tag));
    if (message == WM_NCDESTROY) RemovePropW(window, tag);
    if (behind == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return CallWindowProcW(behind, window, message, wParam, lParam);
}

bool TakeAway(HWND window, const wchar_t* tag, WNDPROC procedure) {
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(procedure)) return false;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(window, tag)));
    RemovePropW(window, tag);
    return true;
}
