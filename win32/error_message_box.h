#pragma once
// The error box: a message box owned by the application window, with the stop
// icon, one OK button and the application title as caption. While it is up every
// other window of the application is disabled; afterwards the window that was
// active is active again and the focus is back on the control that had it.
// Ctrl+C in the box copies its caption and its text, one line each.
#include <windows.h>

#include <string>

class Exception;

// The box's text for an error: its message with the full-stop rule, and a quoted
// text of the user's embedded and shortened as the box shows it.
std::wstring ErrorBoxDisplayText(const Exception& error);

// Shows shown in the error box; Ctrl+C in it copies the title and plain, the
// message with its full stop and no marks. Returns when the user has closed it.
void ShowErrorBox(HWND applicationWindow, const std::wstring& title, const std::wstring& shown,
                  const std::wstring& plain);
