#pragma once
// The window's edit boxes: single-line, with a sunken border, the selection
// hidden while the box has no focus, and no edit that would make the text
// longer than kMaxEditLength characters: typing past it is refused by the box,
// and a paste that would pass it is refused whole, with a beep.
#include <windows.h>

#include <string>

// The longest text an edit box takes, also the system's own default limit.
inline constexpr int kMaxEditLength = 32767;

// Creates an edit box child of parent with identifier id and text, at place in
// parent's client area.
HWND CreateEditBox(HWND parent, int id, const std::wstring& text, const RECT& place);
