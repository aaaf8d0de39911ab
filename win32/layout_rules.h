#pragma once
// The window's load-time scaling, as numbers: the ratio by which positions, sizes
// and fonts grow, and the whole multiple of the design resolution by which the
// whole window is drawn larger on a dense screen.
#include "window_description.h"

// The ratio measured / reference.
struct LayoutScale {
    int measured = 1;
    int reference = 1;
};

// A rectangle of the client area: left and top edges, width and height.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const LayoutRect&) const = default;
};

// Densities from half the design resolution to five times it; one outside is
// taken as the nearer bound. Returns pixelsPerInch within 48..480; valid for any int.
int BoundedPixelsPerInch(int pixelsPerInch);

// The whole multiple of 96 pixels per inch in the bounded density, at least 1
// (1..5): 192 gives 2, 288 gives 3, 144 gives 1.
int WholeDensityRatio(int pixelsPerInch);

// The density that remains for the load-time scaling once the whole ratio is
// taken out: bounded / ratio, rounded, within 48..480.
int RemainingPixelsPerInch(int pixelsPerInch);

// Returns value * measured / reference rounded to nearest, halves away from zero;
// reference at least 1.
int ScaleValue(int value, LayoutScale scale);

// rect with its four edges scaled by ScaleValue; sizes follow from the edges.
LayoutRect ScaleRect(const LayoutRect& rect, LayoutScale scale);
