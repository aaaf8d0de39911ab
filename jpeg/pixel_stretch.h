#pragma once
#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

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

// Fills a 24-bit image (Format_RGB888) row by row from source rows that arrive top
// to bottom, as a decoder gives them, so that no copy of the whole source is needed.
class WholePixelStretch {
public:
    // `target` is a Format_RGB888 image of the size to stretch to; a source of sourceSize
    // (both sides at least 1) is stretched into it.
    WholePixelStretch(QSize sourceSize, QImage& target);

    // Takes source row y (the rows in order from 0), sourceSize.width() pixels of 3
    // bytes, and writes it into every target row that shows it.
    void TakeRow(int y, const std::uint8_t* pixels);

private:
    QImage& target_;
    std::vector<ColumnRun> runs_;
    int sourceHeight_;
    int nextTargetRow_ = 0;
};

// `source` stretched to `size` as a Format_RGB888 image; a null image when either is empty.
QImage StretchByWholePixels(const QImage& source, QSize size);
