#pragma once
#include <QByteArray>
#include <QImage>

// Encodes `image` as the background picture is stored: baseline JPEG (SOF0, optimized
// Huffman tables), three YCbCr components with 2 x 2 luminance and 1 x 1 chroma sampling,
// a JFIF 1.01 header at 96 x 96 dots per inch, then `exifSegment` (the body of an APP1
// marker; none when empty). Throws Exception("JPEG error #<n>") on a libjpeg error.
QByteArray EncodeBaselineJpeg(const QImage& image, int quality, const QByteArray& exifSegment);
