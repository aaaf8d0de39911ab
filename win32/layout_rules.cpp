/*
 * Turns a screen density into a whole enlargement and a remaining density, and scales numbers and
 * rectangles by a ratio. Every density is bounded first, so the later divisions work on 48 to 480.
 */
#include "layout_rules.h"

#include <algorithm>

namespace {

constexpr int kMinPixelsPerInch = 48;
constexpr int kMaxPixelsPerInch = 480;

}  // namespace

int BoundedPixelsPerInch(int pixelsPerInch) { return std::clamp(pixelsPerInch, kMinPixelsPerInch, kMaxPixelsPerInch); }

int WholeDensityRatio(int pixelsPerInch) {
    return std::max(1, BoundedPixelsPerInch(pixelsPerInch) / kDesignPixelsPerInch);
}

int RemainingPixelsPerInch(int pixelsPerInch) {
    const int ratio = WholeDensityRatio(pixelsPerInch);
    // 240 has ratio 2 and leaves 120; 144 has ratio 1 and stays 144.
    return BoundedPixelsPerInch(ScaleValue(BoundedPixelsPerInch(pixelsPerInch), {1, ratio}));
}

int ScaleValue(int value, LayoutScale scale) {
    // Widened before multiplying, so the product cannot overflow int.
    const long long product = static_cast<long long>(value) * scale.measured;
    const long long half = scale.reference / 2;
    const long long rounded = product >= 0 ? (product + half) / scale.reference : -((-product + half) / scale.reference);
    return static_cast<int>(rounded);
}

LayoutRect ScaleRect(const LayoutRect& rect, LayoutScale scale) {
    const int left = ScaleValue(rect.left, scale);
    const int top = ScaleValue(rect.top, scale);
    // Scaling edges keeps touching rectangles touching: at 3/2, left 1 and width 1 give edges 2
    // and 3.
    const int right = ScaleValue(rect.left + rect.width, scale);
    const int bottom = ScaleValue(rect.top + rect.height, scale);
    return {left, top, right - left, bottom - top};
}
