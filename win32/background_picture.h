#pragma once
// The window's background picture: JPEG data whose header is read when the
// window is made and whose body is decoded at the first paint, then held as a
// bitmap of the size it is shown at, for every later paint. The stretched
// pixels are held once, in the process's memory, and drawn from there.
#include <windows.h>

#include <cstdint>
#include <span>

#include "bitmap24.h"
#include "jpeg_decoder.h"
#include "owned_handles.h"

// Whether dc's display has 8 bits per pixel or less.
bool IsPaletteDisplay(HDC dc);

class BackgroundPicture {
public:
    // Reads the header of data, which must outlive the picture; raises
    // "JPEG error #<n>" when it cannot be read.
    explicit BackgroundPicture(std::span<const std::uint8_t> data);
    BackgroundPicture(const BackgroundPicture&) = delete;
    BackgroundPicture& operator=(const BackgroundPicture&) = delete;

    const JpegHeader& Header() const { return header_; }
    bool Decoded() const { return !stretched_.IsNull() || static_cast<bool>(bitmap_); }

    // Paints the whole picture stretched to target on dc, decoding it first if
    // it is not yet; raises "JPEG error #<n>" when the body is damaged. On a
    // display of more than 8 bits per pixel whole pixel columns and rows are
    // kept or dropped; on one of 8 bits or less the picture is quantized to 236
    // colours and stretched by the system's halftone stretch.
    void Paint(HDC dc, const RECT& target) { Paint(dc, target, IsPaletteDisplay(dc)); }
    // As Paint, for a display of 8 bits per pixel or less when paletteDisplay.
    void Paint(HDC dc, const RECT& target, bool paletteDisplay);

private:
    void DecodeStretched(int width, int height);
    void DecodeIndexed();

    std::span<const std::uint8_t> data_;
    JpegHeader header_;
    // On a display of more than 8 bits per pixel: the picture stretched to its place.
    Bitmap24 stretched_;
    // On one of 8 bits or less: the quantized picture, at its own size.
    OwnedBitmap bitmap_;
};
