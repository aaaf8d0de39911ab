#pragma once
// The error box: a message box owned by the application window, with the stop
// icon, one OK button and the application title as caption. While it is up every
// other window of the application is disabled; afterwards the window that was
// active is active again and the focus is back on the control that had it.
// Ctrl+C in the box copies its caption and its text, one line each.
#include <windows.h>

#include "error_report.h"

// Shows the texts' shown text under their caption in the error box; Ctrl+C in
// it copies their copied text, with Windows' line ends. Returns when the user
// has closed it.
void ShowErrorBox(HWND applicationWindow, const ErrorBoxTexts& texts);
