/*
 * Converts design coordinates to screen pixels: LoadTimeScale measures two line heights, and
 * ScaleValue and ScaleRect apply their ratio. EditHeight works from line heights instead.
 */
#include "layout_scaling.h"

#include <algorithm>

int BoundedPixelsPerInch(int pixelsPerInch) {
    return std::clamp(pixelsPerInch, kMinPixelsPerInch, kMaxPixelsPerInch);
}

int ScaleValue(int value, FormScale scale) {
    const long long product = static_cast<long long>(value) * scale.measured;
    const long long half = scale.reference / 2;
    // Division truncates toward zero, so negatives are rounded as positives and negated: 7 at 3/2
    // gives 11, -7 gives -11.
    const long long rounded =
        product >= 0 ? (product + half) / scale.reference : -((-product + half) / scale.reference);
    return static_cast<int>(rounded);
}

Rect ScaleRect(const Rect& rect, FormScale scale) {
    const int left = ScaleValue(rect.left, scale);
    const int top = ScaleValue(rect.top, scale);
    // Scaling edges, not sizes, keeps touching controls touching: left 1, width 1 at 3/2 gives
    // edges 2 and 3, so width 1.
    const int right = ScaleValue(rect.left + rect.width, scale);
    const int bottom = ScaleValue(rect.top + rect.height, scale);
    return {left, top, right - left, bottom - top};
}

FormScale LoadTimeScale(int pixelsPerInch, const LineHeightOfFont& lineHeight) {
    pixelsPerInch = BoundedPixelsPerInch(pixelsPerInch);
    const int reference = lineHeight(kDefaultFontHeight);
    if (pixelsPerInch == kDesignPixelsPerInch) return {reference, reference};
    const int fontHeight = ScaleValue(kDefaultFontHeight, {pixelsPerInch, kDesignPixelsPerInch});
    return {lineHeight(fontHeight), reference};
}

int EditHeight(int lineHeight, int referenceLineHeight) {
    constexpr int kThinBorders = 8;
    // With a reference line height of 15 this is 1, so unscaled boxes stay 24 high.
    const int mend = kDesignEditHeight - kThinBorders - referenceLineHeight;
    return lineHeight + kThinBorders + mend;
}
