#pragma once
// How the window's size follows the screen's density, in two parts: Qt scales
// everything by a whole device-pixel ratio (the density's multiple of 96 pixels
// per inch, rounded down), and the window's load-time scaling (form_scaling.h)
// works to the density that remains, so 192 pixels per inch draws the layout
// at ratio 2 as it is at 96, and 120 or 144 keep ratio 1 and scale the layout.
//
// A user's QT_SCALE_FACTOR multiplies Qt's ratio as Qt documents; a user's
// QT_SCREEN_SCALE_FACTORS, or Qt's scaling switched off with
// QT_ENABLE_HIGHDPI_SCALING=0, replaces Qt's ratio, and the window then scales
// to Qt's density for the screen. The density that remains is taken into
// 48..480 pixels per inch; Qt's ratio itself is Qt's, as for every Qt program.
class QScreen;

// Asks Qt to round its scale factors down to whole device-pixel ratios; called
// before the application object is made.
void UseWholeDevicePixelRatios();

// The pixels per inch that the window's load-time scaling works to on screen:
// what is left of the screen's density after Qt's ratio, within 48..480.
int LoadTimePixelsPerInch(const QScreen& screen);
