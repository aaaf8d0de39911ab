/*
 * Builds the error text and shows it in a message box that blocks the thread's other windows, then
 * restores their enabled state, the activation and the focus.
 */
#include "error_box.h"

#include <vector>

#include "errors.h"
#include "error_box_rules.h"
#include "text_services.h"
#include "wide_text.h"

namespace {

BOOL CALLBACK DisableWindow(HWND window, LPARAM list) {
    // Only windows disabled here are listed, so one that was already disabled stays so afterwards.
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        EnableWindow(window, FALSE);
    }
    return TRUE;
}

}  // namespace

std::wstring ErrorBoxDisplayText(const Exception& error) {
    return Wide(ErrorBoxShownText(ErrorBoxText(error.Message()), error.Quoted(), &GraphemeEndsOf));
}

void ShowErrorBox(HWND applicationWindow, const std::wstring& title, const std::wstring& text) {
    HWND active = GetActiveWindow();
    HWND focus = GetFocus();
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), &DisableWindow, reinterpret_cast<LPARAM>(&disabled));
    MessageBoxW(applicationWindow, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
    // Enabling comes before the focus is restored, because a disabled window cannot take it.
    for (HWND window : disabled) EnableWindow(window, TRUE);
    if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
    if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}
