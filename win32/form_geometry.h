#pragma once
// Where each control of the window goes on a screen of a given density: the
// whole window drawn at the density's whole multiple of 96 pixels per inch, and
// the load-time scaling of the layout to the density that remains.
#include <vector>

#include "control_description.h"
#include "layout_scaling.h"
#include "window_placement.h"

// One control as placed: its rectangle in the client area (before the labels
// and edit boxes fit themselves to their fonts) and its font's character height.
struct ControlPlace {
    const ControlDescription* control;
    Rect rect;
    int fontHeight;
};

struct FormGeometry {
    int ratio = 1;        // the whole multiple of 96 pixels per inch
    FormScale scale;      // the load-time scaling at the remaining density
    Rect frame;           // the outer frame at the scaled position, before the monitor is asked
    int editHeight = 0;   // of an edit box in the table's 13 px font, grown
    std::vector<ControlPlace> controls;  // in creation order
};

// The density that remains for the load-time scaling once the whole ratio is
// taken out: bounded / ratio, rounded, within 48..480.
int RemainingPixelsPerInch(int pixelsPerInch);

// The load-time scale for a screen of pixelsPerInch, measured in GDI's Arial.
FormScale GdiLoadTimeScale(int pixelsPerInch);

// The window on a screen of pixelsPerInch (bounded to 48..480).
FormGeometry PlanFormGeometry(int pixelsPerInch);
