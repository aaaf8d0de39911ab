#pragma once
// A procedure put in front of a window's own, with user32 alone (the common
// controls' subclassing would load their library at every start). The window's
// own procedure is kept in a window property named by the caller's tag.
#include <windows.h>

// Puts procedure in front of window's procedure; procedure passes each message
// on with CallBehind(tag, ...).
void PutInFront(HWND window, const wchar_t* tag, WNDPROC procedure);

// The procedure behind the one tagged, for message; the tag's property goes
// with the window's last message.
LRESULT CallBehind(const wchar_t* tag, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Gives window its own procedure back where procedure is still the one in
// front; false where another has been put in front of it since, which then
// stays and passes every message on.
bool TakeAway(HWND window, const wchar_t* tag, WNDPROC procedure);
