#pragma once
// The window's edit boxes: single-line, with a sunken border, the selection
// hidden while the box has no focus, and no edit that would make the text
// longer than kMaxEditLength (edit_limit.h): typing past it is refused by the box,
// a paste that would pass it is refused whole, with a beep, and so is a new text
// longer than that (WM_SETTEXT, from any program), before the box copies it.
#include <windows.h>

#include <string>

#include "edit_limit.h"

// Creates an edit box child of parent with identifier id and text, at place in
// parent's client area; raises where the system makes none.
HWND CreateEditBox(HWND parent, int id, const std::wstring& text, const RECT& place);
