#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "bitmap24.h"

// Encodes `image` (not null) as the background picture is stored: baseline JPEG (SOF0,
// optimized Huffman tables), three YCbCr components with 2 x 2 luminance and 1 x 1
// chroma sampling, a JFIF 1.01 header at 96 x 96 dots per inch, then `exifSegment`
// (the body of an APP1 marker; none when empty). Throws Exception("JPEG error #<n>")
// on a libjpeg error.
std::vector<std::uint8_t> EncodeBaselineJpeg(const Bitmap24& image, int quality,
                                             std::span<const std::uint8_t> exifSegment);
