#pragma once
// The exercise window's own properties, for every front end that draws it; its
// controls are in control_description.h. Sizes are in pixels at the design
// resolution.
#include "control_description.h"

// Colours that the window takes from the system's colour scheme.
enum class SystemColour { ButtonFace };

struct WindowDescription {
    // The window's object name.
    const char* name;
    // UTF-8.
    const char* caption;
    // Top-left corner of the outer frame on the screen.
    int left;
    int top;
    // Outer size, frame included; it stays so whatever the load-time scaling.
    int outerWidth;
    int outerHeight;
    // The client area inside a 4-pixel frame and a 19-pixel caption, for where
    // no frame is reported: 807 - 2 * 4 by 628 - 2 * 4 - 19.
    int clientWidth;
    int clientHeight;
    // Sizeable border; system menu, minimize and maximize boxes; shown normal.
    // What shows where the picture does not cover.
    SystemColour background;
    // Every control carries its own font; this one is what load-time scaling grows
    // with the screen.
    FontDescription defaultFont;
    // The resolution at which every coordinate and font height is given.
    int designPixelsPerInch;
};

inline constexpr WindowDescription kForm1Description{
    "Form1",
    "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3.",
    264,
    270,
    807,
    628,
    799,
    601,
    SystemColour::ButtonFace,
    {"Arial", 13, FontStyle::Regular},
    96,
};
