/*
 * Subclasses a window, lets its own procedure handle each message first, and after the first
 * WM_PAINT prints the process's age and asks the window to close.
 */
#include "first_paint.h"

#include <commctrl.h>

#include <cstdio>

namespace {

// Milliseconds from the process's creation to now.
double SinceProcessStart() {
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // File times count 100 ns ticks, so 25000 ticks are 2.5 ms.
    return static_cast<double>(ticks(now) - ticks(created)) / 10000.0;
}

LRESULT CALLBACK AfterPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        // GDI batches drawing calls; flushing completes them before the clock is read.
        GdiFlush();
        std::printf("%.2f\n", SinceProcessStart());
        std::fflush(stdout);
        RemoveWindowSubclass(window, &AfterPaint, id);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return result;
}

}  // namespace

void ReportFirstPaint(HWND window) { SetWindowSubclass(window, &AfterPaint, 1, 0); }
