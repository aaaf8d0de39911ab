#pragma once
// Where each control of the window goes on a screen of a given density: the
// whole window drawn at the density's whole multiple of 96 pixels per inch, and
// the load-time scaling of the layout to the density that remains.
#include <vector>

#include "layout_rules.h"
#include "window_description.h"

// One control as placed: its rectangle in the client area (before the labels
// and edit boxes fit themselves to their fonts) and its font's character height.
struct ControlPlace {
    const ControlDescription* control;
    LayoutRect rect;
    int fontHeight;
};

struct FormGeometry {
    int ratio = 1;        // the whole multiple of 96 pixels per inch
    LayoutScale scale;    // the load-time scaling at the remaining density
    LayoutRect frame;     // the window's outer frame on the screen
    std::vector<ControlPlace> controls;  // in creation order
};

// The load-time scale for a screen of pixelsPerInch: the default font grown by
// pixelsPerInch / 96, the height of "0" in it against that in the design font.
LayoutScale LoadTimeScale(int pixelsPerInch);

// The window on a screen of pixelsPerInch (bounded to 48..480).
FormGeometry PlanFormGeometry(int pixelsPerInch);
