#include "error_message_box.h"

#include <algorithm>
#include <vector>

#include "errors.h"
#include "error_box_rules.h"
#include "text_services.h"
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
        std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
        if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) GlobalFree(data);
    }
    CloseClipboard();
}

// Sees the box's messages before its dialog loop does.
LRESULT CALLBACK BoxMessages(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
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
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        EnableWindow(window, FALSE);
    }
    return TRUE;
}

}  // namespace

std::wstring ErrorBoxDisplayText(const Exception& error) {
    // A message box lays out its text left to right, unless told to read right to left.
    return Wide(ErrorBoxShownText(ErrorBoxText(error.Message()), error.Quoted(), &GraphemeEndsOf,
                                  BoxParagraph::LeftToRight));
}

void ShowErrorBox(HWND applicationWindow, const std::wstring& title, const std::wstring& shown,
                  const std::wstring& plain) {
    HWND active = GetActiveWindow();
    HWND focus = GetFocus();
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), &DisableWindow, reinterpret_cast<LPARAM>(&disabled));
    copiedText = WithCrLf(Wide(ErrorBoxCopiedText(Utf8(title), Utf8(plain))));
    HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, &BoxMessages, nullptr, GetCurrentThreadId());
    MessageBoxW(applicationWindow, shown.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    for (HWND window : disabled) EnableWindow(window, TRUE);
    if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
    if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}
