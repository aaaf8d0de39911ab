#pragma once
// Decoding for a display of 8 bits per pixel or less: the picture quantized by
// libjpeg to a palette of at most `colours` colours, one index byte per pixel.
// Throws Exception("JPEG error #<msg_code>") on a libjpeg error, and refuses a
// picture too big as jpeg_decoder.h does. Defined in jpeg_decoder.cpp, beside the
// other decoding.
#include <cstdint>
#include <span>
#include <vector>

// The colours a palette display leaves to a picture: 256 less the 20 the system keeps.
inline constexpr int kQuantizedColours = 236;

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB, at most `colours` entries
    std::vector<std::uint8_t> indices;   // width x height, rows top to bottom
};

// Decodes `data` whole, with fancy chroma upsampling and the accurate inverse
// DCT, quantized to `colours` (2..256) by libjpeg's two-pass quantizer.
IndexedPicture DecodeJpegIndexed(std::span<const std::uint8_t> data, int colours = kQuantizedColours);
