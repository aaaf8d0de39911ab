#pragma once
// What the window asks of the system, checked: a failure raises an Exception
// that names the call, what it was for and the system's error code.
#include <windows.h>

#include <string>
#include <string_view>

// Raises Exception("<call> failed for <what> (error <GetLastError()>)").
[[noreturn]] void RaiseSystemFailure(std::string_view call, std::string_view what);

// RegisterClassExW of windowClass, unless a class of its name is registered
// in its instance already.
void RegisterWindowClass(const WNDCLASSEXW& windowClass, std::string_view what);

// CreateWindowExW with these arguments; never null.
HWND CreateCheckedWindow(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y,
                         int width, int height, HWND parent, HMENU menu, void* parameter, std::string_view what);

// The window's text.
std::wstring WindowText(HWND window);
