/*
 * Decodes the JPEG built into the program to three-byte rows of the wanted size and widens them to
 * four-byte pixels in a static buffer that each call refills.
 */
#include "page_picture.h"

#include <vector>

#include "bitmap24.h"
#include "jpeg_decoder.h"

// Written by the build from assets/background.jpg.
extern const std::uint8_t kBackgroundPicture[];
extern const std::size_t kBackgroundPictureSize;

std::span<const std::uint8_t> BackgroundPicture() { return {kBackgroundPicture, kBackgroundPictureSize}; }

std::span<const std::uint8_t> BackgroundPictureRgba(int width, int height) {
    static std::vector<std::uint8_t> rgba;
    const Bitmap24 bitmap = DecodeJpegStretched(BackgroundPicture(), width, height, ChannelOrder::Rgb);
    // Filling with 0xff sets each alpha byte beforehand, so the loop writes three bytes of every
    // four: 2 x 1 pixels take 8 bytes.
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xff);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = bitmap.Row(y);
        for (int x = 0; x < width; ++x, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return rgba;
}
