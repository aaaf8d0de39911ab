#pragma once
// Scrolling of the window's client area, for every front end. The content's extent
// is the right and bottom edges of its visible controls (the picture's 797 x 600 at
// 96 pixels per inch). A scroll bar is shown only on a side where the client area
// is smaller than the extent; a line step is 8 pixels and a page step the visible
// part; a dragged thumb moves the content when it is released; a control that gets
// the focus, by any means, is scrolled into view.
#include <span>

#include "layout_scaling.h"

// Pixels scrolled by one line step (an arrow of a scroll bar).
inline constexpr int kScrollLineStep = 8;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Which scroll bars are shown.
struct ScrollBars {
    bool horizontal = false;
    bool vertical = false;
    bool operator==(const ScrollBars&) const = default;
};

// The extent of the content: the farthest right and bottom edges of the visible
// controls, (0, 0) for none.
Size ContentExtent(std::span<const Rect> visibleControls);

// The scroll bars for a client area of `client` pixels measured without scroll
// bars, over content of `extent`, with bars verticalBarWidth wide and
// horizontalBarHeight high: the vertical decision is made first, allowing for the
// room of a horizontal bar where the content is wider than the client area; the
// horizontal one then allows for the vertical bar.
ScrollBars ShownScrollBars(Size client, Size extent, int verticalBarWidth, int horizontalBarHeight);

// The scroll position, from `position`, that brings the span [low, high) of the
// content into a visible length of `visible` by the least move; a span longer than
// that shows its start.
int PositionShowing(int position, int low, int high, int visible);
