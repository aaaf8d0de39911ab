#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

class QPainter;

// Stretches `source` to `size` by keeping, dropping or repeating whole pixel columns and
// rows, never blending: target pixel (x, y) is source pixel
// (floor((2x + 1) * sw / (2 * tw)), floor((2y + 1) * sh / (2 * th))), the source pixel under
// the target pixel's centre. 799 columns to 797 drops source columns 199 and 599.
QImage StretchByWholePixels(const QImage& source, QSize size);

// Target columns [target, target + length) that show source columns
// [source, source + length).
struct ColumnRun {
    int target = 0;
    int source = 0;
    int length = 0;
};

// The column mapping of StretchByWholePixels from sourceWidth to targetWidth as runs,
// left to right; 799 to 797 gives three runs.
std::vector<ColumnRun> WholePixelColumnRuns(int sourceWidth, int targetWidth);

// Draws `source` stretched into `target` by whole pixels, as StretchByWholePixels maps
// them, when only columns are dropped (the target is as high as the source and no
// wider): one unscaled copy per column run, no stretched image made. Returns false,
// drawing nothing, for any other target.
bool DrawColumnRuns(QPainter& painter, const QImage& source, const QRect& target);
