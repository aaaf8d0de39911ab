#pragma once
// The two libjpeg calls of the background picture: reading its header, and decoding
// it whole, row by row, into 24-bit pixels. Both throw Exception("JPEG error
// #<msg_code>") on a libjpeg error; libjpeg's warnings (a truncated body, for one)
// are ignored. A picture wider or higher than 16,384 pixels, or of more than 64
// million pixels, is refused with libjpeg's JERR_IMAGE_TOO_BIG once its header is
// read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;
    bool grayscale = false;
    bool progressive = false;
};

// Reads the markers of `data` up to its first scan.
JpegHeader ReadJpegHeader(std::span<const std::uint8_t> data);

// Receives row `y` of a decoded picture: its pixels of 3 bytes each, red, green and
// blue, the memory layout of QImage::Format_RGB888 on any machine. The row is valid
// during the call only.
using JpegRowSink = std::function<void(int y, const std::uint8_t* pixels)>;

// Decodes `data` with fancy chroma upsampling and the accurate integer inverse DCT,
// libjpeg writing each row straight in that layout (JCS_EXT_RGB), and hands the
// rows to `sink` top to bottom: as many rows, of as many pixels, as ReadJpegHeader gives.
void DecodeJpegRgb(std::span<const std::uint8_t> data, JpegRowSink sink);
