#pragma once
// The start-up benchmark's probe: once a window and every child of it that is
// shown within its client area have each finished their first paint, and the
// drawing has been handed to the display, prints "painted" on standard output
// and closes the window. It subclasses with user32 alone, so that it adds no
// library to the process it measures.
#include <windows.h>

void ReportFullPaint(HWND window);
