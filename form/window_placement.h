#pragma once
// Where the window opens: its stored frame drawn at the screen's whole multiple
// of 96 pixels per inch, kept within the work area of the monitor it opens on.
#include "layout_scaling.h"

// The whole multiple of 96 pixels per inch in the bounded density, at least 1
// (1..5): 192 gives 2, 288 gives 3, 144 gives 1.
int WholeDensityRatio(int pixelsPerInch);

// The window's outer frame on a screen of pixelsPerInch: its stored position
// and size, each times WholeDensityRatio(pixelsPerInch).
Rect ScaledFrame(int pixelsPerInch);

// frame as it opens on a monitor whose work area (the screen less the task bar)
// is workArea, both in screen pixels:
// - a frame that lies within the work area stays where it is;
// - a frame that fits in it but would leave it is moved up and left (or, where
//   it starts before the work area's left or top edge, right and down) until it
//   lies within it;
// - a frame wider or taller than the work area opens at its top-left corner,
//   cut to its size, so that the whole frame is seen and the window's scroll
//   bars reach the rest.
// Valid for sizes >= 0 and edges within int.
Rect PlaceFrameInWorkArea(const Rect& frame, const Rect& workArea);
