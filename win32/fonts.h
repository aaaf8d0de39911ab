#pragma once
// The window's fonts: Arial by character height (cell height less internal
// leading) in pixels, and what the layout measures in them.
#include <windows.h>

#include <string_view>
#include <vector>

#include "font_style.h"

// The family (UTF-8) in characterHeight pixels and style; the caller deletes it.
HFONT CreateTextFont(const char* family, int characterHeight, FontStyle style);

// Arial of characterHeight pixels in style.
HFONT CreateArialFont(int characterHeight, FontStyle style);

// The extent of text drawn on one line in font (a screen measure).
SIZE MeasureText(HFONT font, std::wstring_view text);

// Where each character of text ends, from its start, drawn on one line in font.
std::vector<int> CharacterEnds(HFONT font, std::wstring_view text);

// The height of "0" in Arial of characterHeight pixels, regular.
int ZeroHeight(int characterHeight);
