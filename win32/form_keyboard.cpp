// Form1's keyboard rules, on top of what the controls do themselves: Tab and
// Shift+Tab move through the tab order; on a button Enter presses it and the
// arrow keys move like Tab. Enter and Escape in an edit box press nothing.
#include <algorithm>

#include "form1.h"

namespace {

bool IsButton(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return lstrcmpiW(name, L"Button") == 0;
}

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

bool TForm1::MoveFocus(HWND from, bool forward) {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    if (count == 0) return false;
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    std::ptrdiff_t index = at == tabOrder_.end() ? (forward ? count - 1 : 0) : at - tabOrder_.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        index = (index + (forward ? 1 : count - 1)) % count;
        HWND next = tabOrder_[static_cast<std::size_t>(index)];
        if (!IsWindowEnabled(next) || !IsWindowVisible(next)) continue;
        SetFocus(next);
        if (!IsButton(next)) SendMessageW(next, EM_SETSEL, 0, -1);
        return true;
    }
    return false;
}

bool TForm1::PreTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR) return false;
    if (std::find(tabOrder_.begin(), tabOrder_.end(), message.hwnd) == tabOrder_.end()) return false;
    const auto key = static_cast<int>(message.wParam);
    const bool button = IsButton(message.hwnd);
    if (message.message == WM_CHAR) {
        // Enter and Escape as characters reach no edit box, which would only beep.
        return key == '\r' || key == 0x1B || (key == '\t' && !KeyDown(VK_CONTROL));
    }
    if (key == VK_TAB && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
        MoveFocus(message.hwnd, !KeyDown(VK_SHIFT));
        return true;
    }
    if (!button) return false;
    switch (key) {
        case VK_RETURN:
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
            return true;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocus(message.hwnd, true);
            return true;
        case VK_LEFT:
        case VK_UP:
            MoveFocus(message.hwnd, false);
            return true;
        default:
            return false;
    }
}
