#include "error_message_box.h"

#include <algorithm>
#include <vector>

#include "wide_text.h"

namespace {

// What Ctrl+C (or Ctrl+Insert) in the box copies, while the box is up: its
// caption and text, one line each, as on every system the program runs on.
std::wstring copiedText;

void CopyToClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        auto* chars = static_cast<wchar_t*>(GlobalLock(data));
        if (chars == nullptr) {
            // The box's copy is lost, and nothing else: say which call failed where a debugger listens.
            OutputDebugStringW(L"planet-exercise: GlobalLock failed for the error box's copy\n");
            GlobalFree(data);
        } else {
            std::copy(text.c_str(), text.c_str() + text.size() + 1, chars);
            GlobalUnlock(data);
            if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) GlobalFree(data);
        }
    }
    CloseClipboard();
}

// Sees the box's messages before its dialog loop does.
LRESULT CALLBACK BoxMessages(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    // lParam is read as a MSG only for the dialog box code. wParam holds a virtual key, so 'C'
    // matches with or without Shift.
    if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) != 0 &&
        (message->wParam == 'C' || message->wParam == VK_INSERT)) {
        CopyToClipboard(message->hwnd, copiedText);
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Windows' clipboard text ends its lines with CR LF.
std::wstring WithCrLf(const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text) {
        if (c == L'\n') out += L'\r';
        out += c;
    }
    return out;
}

BOOL CALLBACK DisableWindow(HWND window, LPARAM list) {
    // Windows that were disabled already stay out of the list, so that they are not enabled
    // afterwards.
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        EnableWindow(window, FALSE);
    }
    return TRUE;
}

}  // namespace

void ShowErrorBox(HWND applicationWindow, const ErrorBoxTexts& texts) {
    HWND active = GetActiveWindow();
    HWND focus = GetFocus();
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), &DisableWindow, reinterpret_cast<LPARAM>(&disabled));
    copiedText = WithCrLf(Wide(texts.copied));
    HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, &BoxMessages, nullptr, GetCurrentThreadId());
    MessageBoxW(applicationWindow, Wide(texts.shown).c_str(), Wide(texts.caption).c_str(), MB_OK | MB_ICONSTOP);
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    for (HWND window : disabled) EnableWindow(window, TRUE);
    if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
    if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}
