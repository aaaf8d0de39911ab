/*
 * Works out where the window opens: ScaledFrame enlarges the design frame by a whole factor, and
 * PlaceFrameInWorkArea moves or cuts a frame to fit the monitor.
 */
#include "window_placement.h"

#include <algorithm>

#include "window_description.h"

int WholeDensityRatio(int pixelsPerInch) {
    // The division drops the fraction: 144 / 96 gives 1, and 48 / 96 gives 0, which max lifts to
    // 1.
    return std::max(1, BoundedPixelsPerInch(pixelsPerInch) / kDesignPixelsPerInch);
}

Rect ScaledFrame(int pixelsPerInch) {
    const int k = WholeDensityRatio(pixelsPerInch);
    const WindowDescription& window = kForm1Description;
    return {window.left * k, window.top * k, window.outerWidth * k, window.outerHeight * k};
}

Rect PlaceFrameInWorkArea(const Rect& frame, const Rect& workArea) {
    if (frame.width > workArea.width || frame.height > workArea.height) {
        return {workArea.left, workArea.top, std::min(frame.width, workArea.width),
                std::min(frame.height, workArea.height)};
    }
    // The frame fits here, so neither upper bound falls below its lower one, as std::clamp
    // requires.
    const int left = std::clamp(frame.left, workArea.left, workArea.left + workArea.width - frame.width);
    const int top = std::clamp(frame.top, workArea.top, workArea.top + workArea.height - frame.height);
    return {left, top, frame.width, frame.height};
}
