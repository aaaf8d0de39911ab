#pragma once
#include <cstdint>
#include <vector>

#include "bitmap24.h"

// Stretching by keeping, dropping or repeating whole pixel columns and rows, never
// blending: target pixel (x, y) is source pixel
// (floor((2x + 1) * sw / (2 * tw)), floor((2y + 1) * sh / (2 * th))), the source pixel under
// the target pixel's centre. 799 columns to 797 drops source columns 199 and 599.

// Target columns [target, target + length) that show source columns
// [source, source + length).
struct ColumnRun {
    int target = 0;
    int source = 0;
    int length = 0;
};

// The column mapping from sourceWidth to targetWidth as runs, left to right; 799 to
// 797 gives three runs. Both widths at least 1.
std::vector<ColumnRun> WholePixelColumnRuns(int sourceWidth, int targetWidth);

// Fills a bitmap row by row from source rows that arrive top to bottom, as a
// decoder gives them, so that no copy of the whole source is needed.
class WholePixelStretch {
public:
    // `target` is a bitmap of the size to stretch to; a source of sourceWidth x
    // sourceHeight (both at least 1) is stretched into it.
    WholePixelStretch(int sourceWidth, int sourceHeight, Bitmap24& target);

    // Takes source row y (the rows in order from 0), sourceWidth pixels of 3 bytes
    // in the target's channel order, and writes it into every target row that shows it.
    void TakeRow(int y, const std::uint8_t* pixels);

private:
    Bitmap24& target_;
    std::vector<ColumnRun> runs_;
    int sourceHeight_;
    int nextTargetRow_ = 0;
};

// `source` stretched to width x height, in its channel order; the null bitmap
// when `source` is null, either side is less than 1, or the memory cannot be had.
Bitmap24 StretchByWholePixels(const Bitmap24& source, int width, int height);
