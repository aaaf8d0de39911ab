#pragma once
// The libjpeg calls of the background picture: reading its header, and decoding
// it whole, row by row, into 24-bit pixels, or straight into a bitmap stretched by
// whole pixels. Each throws Exception("JPEG error #<msg_code>") on a libjpeg error; libjpeg's warnings (a truncated body, for one)
// are ignored. A picture wider or higher than 16,384 pixels, or of more than 64
// million pixels, is refused with libjpeg's JERR_IMAGE_TOO_BIG once its header is
// read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "bitmap24.h"

struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;
    bool grayscale = false;
    bool progressive = false;
};

// Reads the markers of `data` up to its first scan.
JpegHeader ReadJpegHeader(std::span<const std::uint8_t> data);

// Receives row `y` of a decoded picture: its pixels of 3 bytes each, in the
// channel order asked for. The row is valid during the call only.
using JpegRowSink = std::function<void(int y, const std::uint8_t* pixels)>;

// Decodes `data` with fancy chroma upsampling and the accurate integer inverse DCT,
// libjpeg writing each row straight in `order` (JCS_EXT_RGB or JCS_EXT_BGR), and hands
// the rows to `sink` top to bottom: as many rows, of as many pixels, as ReadJpegHeader gives.
void DecodeJpegRows(std::span<const std::uint8_t> data, ChannelOrder order, JpegRowSink sink);

// `data` decoded as DecodeJpegRows does and stretched by whole pixels to width x
// height (both at least 1) as it is decoded, so that the picture is never held at
// its own size beside. Throws Exception("Out of memory") when the bitmap cannot be
// had, before decoding.
Bitmap24 DecodeJpegStretched(std::span<const std::uint8_t> data, int width, int height, ChannelOrder order);
