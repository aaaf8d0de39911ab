#pragma once
// Load-time scaling of the window's layout to the screen's pixels per inch, with
// the font measurements that it needs supplied by the front end.
//
// The layout is made at 96 pixels per inch. At another resolution the window's
// default font (Arial, 13 px) grows with the screen, and the line height of "0" in
// it is compared with the line height of "0" in the design font on this system:
// when they differ, every control's edges and font grow or shrink by their ratio.
#include <functional>

#include "window_description.h"

// The ratio measured / reference by which positions, sizes and fonts are scaled.
struct FormScale {
    int measured = 1;
    int reference = 1;
};

// A rectangle in pixels: its top-left corner and its size.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// The design resolution of the layout.
inline constexpr int kDesignPixelsPerInch = kForm1Description.designPixelsPerInch;
// The densities that screens have, from half the design resolution to five
// times it; one outside them is taken as the nearer bound, so that no reported
// density shrinks the layout to nothing or grows it to gigabytes.
inline constexpr int kMinPixelsPerInch = 48;
inline constexpr int kMaxPixelsPerInch = 480;
// Character height of the window's default font at the design resolution.
inline constexpr int kDefaultFontHeight = kForm1Description.defaultFont.height;
// Height of an edit box at the design resolution with the 13 px design font.
inline constexpr int kDesignEditHeight = 24;

// The line height of "0" in the design font of the given character height in
// pixels, regular, as the front end's text measures it.
using LineHeightOfFont = std::function<int(int pixelHeight)>;

// Returns pixelsPerInch taken into kMinPixelsPerInch..kMaxPixelsPerInch; valid for any int.
int BoundedPixelsPerInch(int pixelsPerInch);

// Returns value * measured / reference, rounded to nearest, halves away from zero;
// valid for reference > 0 and a product within long long.
int ScaleValue(int value, FormScale scale);

// Returns rect with its left and top edges, and its right and bottom edges
// (left + width, top + height), scaled by ScaleValue; sizes follow from the edges.
Rect ScaleRect(const Rect& rect, FormScale scale);

// The scale for a screen of pixelsPerInch, taken into the bounds first: the
// default font height scaled by pixelsPerInch / 96 and rounded, its line height
// measured, and compared with the line height of the default font itself. Equal
// heights give the identity.
FormScale LoadTimeScale(int pixelsPerInch, const LineHeightOfFont& lineHeight);

// Height of an edit box whose font has lineHeight: the line height plus eight
// one-pixel borders, plus the pixels by which the design font's line height on this
// system (referenceLineHeight) falls short of the 16 that the table's 24 were made for.
int EditHeight(int lineHeight, int referenceLineHeight);
