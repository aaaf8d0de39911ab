/*
 * Works out the content's size, which bars it needs and the position that reveals a control,
 * keeping no state.
 */
#include "scrolling_rules.h"

#include <algorithm>

Size ContentExtent(std::span<const Rect> visibleControls) {
    Size extent;
    for (const Rect& control : visibleControls) {
        extent.width = std::max(extent.width, control.left + control.width);
        extent.height = std::max(extent.height, control.top + control.height);
    }
    return extent;
}

ScrollBars ShownScrollBars(Size client, Size extent, int verticalBarWidth, int horizontalBarHeight) {
    const bool wider = client.width < extent.width;
    ScrollBars bars;
    // A horizontal bar can force a vertical one: client 790 x 610, extent 797 x 600 and 17-pixel
    // bars leave 593, so both show.
    bars.vertical = client.height - (wider ? horizontalBarHeight : 0) < extent.height;
    bars.horizontal = client.width - (bars.vertical ? verticalBarWidth : 0) < extent.width;
    return bars;
}

int PositionShowing(int position, int low, int high, int visible) {
    // Trimming the end lets the later tests settle on the start.
    if (high - low > visible) high = low + visible;
    if (low < position) return low;
    if (high > position + visible) return high - visible;
    return position;
}
