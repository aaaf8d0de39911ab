#pragma once
// The start-up benchmark's probe: once a window's first paint is over, prints the
// milliseconds since the process was created and closes the window.
#include <windows.h>

void ReportFirstPaint(HWND window);
