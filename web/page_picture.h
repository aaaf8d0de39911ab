#pragma once
// The background picture inside the page, and its pixels for the page's canvas.
#include <cstdint>
#include <span>

// The picture's JPEG file (assets/background.jpg, built into the page).
std::span<const std::uint8_t> BackgroundPicture();

// The picture decoded by the window's decoder and stretched by whole pixels to
// width x height, as red, green, blue and opaque alpha per pixel, rows top to
// bottom without padding: the layout of a canvas's image data. Held until the
// next call. Throws the decoder's Exception on a damaged picture.
std::span<const std::uint8_t> BackgroundPictureRgba(int width, int height);
