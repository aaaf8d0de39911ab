#pragma once
// Load-time scaling of the window's layout to the screen's pixels per inch.
//
// The layout is made at 96 pixels per inch. At another resolution the window's
// default font (Arial, 13 px) grows with the screen, and the height of "0" in it
// is compared with the height of "0" in the design font on this system: when
// they differ, every control's edges and font grow or shrink by their ratio.
#include <QFont>
#include <QRect>

#include "font_style.h"

// The ratio measured / reference by which positions, sizes and fonts are scaled.
struct FormScale {
    int measured = 1;
    int reference = 1;
};

// The design resolution of the layout.
inline constexpr int kDesignPixelsPerInch = 96;
// The densities that screens have, from half the design resolution to five
// times it; one outside them is taken as the nearer bound, so that no reported
// density shrinks the layout to nothing or grows it to gigabytes.
inline constexpr int kMinPixelsPerInch = 48;
inline constexpr int kMaxPixelsPerInch = 480;
// Character height of the window's default font at the design resolution.
inline constexpr int kDefaultFontHeight = 13;

// The family of the design font: Arial where it is installed, else Liberation Sans,
// the metric-compatible font that fontconfig puts in Arial's place. Asked for a
// family it does not have, Qt searches for a substitute, a sort of every installed
// font for each style and script; naming the installed family spares that.
const QString& DesignFamily();

// DesignFamily() of pixelHeight pixels in style, fully hinted.
QFont DesignFont(int pixelHeight, FontStyle style = FontStyle::Regular);

// Line height of "0" in the design font at the design resolution, on this system.
int ReferenceTextHeight();

// Returns pixelsPerInch taken into kMinPixelsPerInch..kMaxPixelsPerInch; valid for any int.
int BoundedPixelsPerInch(int pixelsPerInch);

// The scale for a screen of pixelsPerInch, taken into the bounds first: the
// default font height scaled by pixelsPerInch / 96 and rounded, the height of
// "0" in that font measured, and compared with ReferenceTextHeight(). Equal
// heights give the identity.
FormScale LoadTimeScale(int pixelsPerInch);

// Returns value * measured / reference, rounded to nearest, halves away from zero.
int ScaleValue(int value, FormScale scale);

// Returns rect with its left and top edges, and its right and bottom edges
// (left + width, top + height), scaled by ScaleValue; sizes follow from the edges.
QRect ScaleRect(const QRect& rect, FormScale scale);
