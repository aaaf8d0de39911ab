#pragma once
// The two libjpeg calls of the background picture: reading its header, and decoding
// it whole into 8-bit RGB. Both throw Exception("JPEG error #<msg_code>") on a libjpeg
// error; libjpeg's warnings (a truncated body, for one) are ignored. A picture wider
// or higher than 16,384 pixels, or of more than 64 million pixels, is refused with
// libjpeg's JERR_IMAGE_TOO_BIG once its header is read.
#include <cstddef>
#include <cstdint>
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

// Decodes `data` with fancy chroma upsampling and the accurate integer inverse DCT into
// `pixels`: `height` rows of `stride` bytes holding `width` RGB triples. The picture's
// own size must not exceed width x height (ReadJpegHeader gives it); rows or columns
// beyond it are left as they are.
void DecodeJpegRgb(std::span<const std::uint8_t> data, std::uint8_t* pixels, std::size_t stride,
                   int width, int height);
