/*
 * Wraps Win32 calls so that a failed class registration or window creation ends in an exception of
 * one format, not in a return value to check.
 */
#include "system_calls.h"

#include "errors.h"

void RaiseSystemFailure(std::string_view call, std::string_view what) {
    // Read before the message is built, since the allocations for its strings could overwrite the
    // thread's last error.
    const DWORD error = GetLastError();
    throw Exception(std::string(call) + " failed for " + std::string(what) + " (error " + std::to_string(error) + ")");
}

void RegisterWindowClass(const WNDCLASSEXW& windowClass, std::string_view what) {
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof(registered);
    // Registering a name twice in one instance fails, so a later call returns here and the class
    // registered first stays in force.
    if (GetClassInfoExW(windowClass.hInstance, windowClass.lpszClassName, &registered)) return;
    if (RegisterClassExW(&windowClass) == 0) RaiseSystemFailure("RegisterClassExW", what);
}

HWND CreateCheckedWindow(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y,
                         int width, int height, HWND parent, HMENU menu, void* parameter, std::string_view what) {
    HWND window = CreateWindowExW(exStyle, className, text, style, x, y, width, height, parent, menu,
                                  GetModuleHandleW(nullptr), parameter);
    if (window == nullptr) RaiseSystemFailure("CreateWindowExW", what);
    return window;
}

std::wstring WindowText(HWND window) {
    // One more than the length, for the terminating null that GetWindowTextW writes; the resize
    // drops it again: "abc" is read into 4 characters and ends as 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
