#pragma once
#include <QImage>
#include <QSize>

// Stretches `source` to `size` by keeping, dropping or repeating whole pixel columns and
// rows, never blending: target pixel (x, y) is source pixel
// (floor((2x + 1) * sw / (2 * tw)), floor((2y + 1) * sh / (2 * th))), the source pixel under
// the target pixel's centre. 799 columns to 797 drops source columns 199 and 599.
QImage StretchByWholePixels(const QImage& source, QSize size);
