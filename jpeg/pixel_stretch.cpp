/*
 * Stretches by copying, for each target pixel, the source pixel under its centre. The columns are
 * worked out once as runs, and each arriving source row is copied run by run into the target rows
 * that show it. The target row cursor only moves forward, so source rows must come in rising
 * order.
 */
#include "pixel_stretch.h"

#include <cstring>

namespace {

// Source index under the centre of target index `i` of `targetCount`, for `sourceCount`.
int SourceIndex(int i, int sourceCount, int targetCount) {
    // Doubling both sides keeps the half-pixel centre in integers: index 1 of 2 over 5 gives 3 * 5
    // / 4 = 3.
    return static_cast<int>((2LL * i + 1) * sourceCount / (2LL * targetCount));
}

constexpr std::size_t kPixelBytes = 3;

}  // namespace

std::vector<ColumnRun> WholePixelColumnRuns(int sourceWidth, int targetWidth) {
    std::vector<ColumnRun> runs;
    for (int x = 0; x < targetWidth; ++x) {
        const int source = SourceIndex(x, sourceWidth, targetWidth);
        // A run grows only while the source advances by exactly one; a repeated or dropped column
        // starts a new one. 2 columns to 4 read sources 0, 0, 1, 1, giving runs of length 1, 2 and
        // 1.
        if (!runs.empty() && runs.back().source + runs.back().length == source) {
            ++runs.back().length;
        } else {
            runs.push_back({x, source, 1});
        }
    }
    return runs;
}

WholePixelStretch::WholePixelStretch(int sourceWidth, int sourceHeight, Bitmap24& target)
    : target_(target), runs_(WholePixelColumnRuns(sourceWidth, target.Width())), sourceHeight_(sourceHeight) {}

void WholePixelStretch::TakeRow(int y, const std::uint8_t* pixels) {
    const int height = target_.Height();
    // From 5 rows to 2, only source rows 1 and 3 are written; from 2 rows to 4, each is written
    // twice.
    for (; nextTargetRow_ < height && SourceIndex(nextTargetRow_, sourceHeight_, height) <= y; ++nextTargetRow_) {
        if (SourceIndex(nextTargetRow_, sourceHeight_, height) < y) continue;
        std::uint8_t* to = target_.Row(nextTargetRow_);
        for (const ColumnRun& run : runs_) {
            std::memcpy(to + kPixelBytes * run.target, pixels + kPixelBytes * run.source,
                        kPixelBytes * static_cast<std::size_t>(run.length));
        }
    }
}

Bitmap24 StretchByWholePixels(const Bitmap24& source, int width, int height) {
    if (source.IsNull() || width < 1 || height < 1) {
        return {};
    }
    Bitmap24 target = Bitmap24::Allocate(width, height, source.Order());
    if (target.IsNull()) {
        return {};
    }
    WholePixelStretch stretch(source.Width(), source.Height(), target);
    for (int y = 0; y < source.Height(); ++y) {
        stretch.TakeRow(y, source.Row(y));
    }
    return target;
}
