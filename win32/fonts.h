#pragma once
// The window's fonts: Arial by character height (cell height less internal
// leading) in pixels, and what the layout measures in them.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "font_style.h"
#include "owned_handles.h"

// The family (UTF-8) in characterHeight pixels and style; the caller deletes it.
HFONT CreateTextFont(const char* family, int characterHeight, FontStyle style);

// The fonts of a window: one for each distinct family, character height and
// style, made when first asked for and deleted with the table, so that
// controls that share a font share its handle.
class FontTable {
public:
    // The family (UTF-8) in characterHeight pixels and style, held by the table.
    HFONT For(const char* family, int characterHeight, FontStyle style);
    std::size_t Count() const { return fonts_.size(); }

private:
    struct Entry {
        std::string family;
        int characterHeight;
        FontStyle style;
        OwnedFont font;
    };
    std::vector<Entry> fonts_;
};

// Arial of characterHeight pixels in style.
HFONT CreateArialFont(int characterHeight, FontStyle style);

// The extent of text drawn on one line in font (a screen measure).
SIZE MeasureText(HFONT font, std::wstring_view text);

// Where each character of text ends, from its start, drawn on one line in font.
std::vector<int> CharacterEnds(HFONT font, std::wstring_view text);

// The height of "0" in Arial of characterHeight pixels, regular.
int ZeroHeight(int characterHeight);
