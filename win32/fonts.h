#pragma once
// The window's fonts: Arial by character height (cell height less internal
// leading) in pixels, and what the layout measures in them.
#include <windows.h>

#include <string_view>

#include "window_description.h"

// Arial of characterHeight pixels in style; the caller deletes it.
HFONT CreateArialFont(int characterHeight, TextStyle style);

// The extent of text drawn on one line in font (a screen measure).
SIZE MeasureText(HFONT font, std::wstring_view text);

// The height of "0" in Arial of characterHeight pixels, regular.
int ZeroHeight(int characterHeight);

// The cell height (ascent plus descent) of font.
int LineHeight(HFONT font);
