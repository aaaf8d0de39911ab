// picture_pixels PICTURE.jpg OUT.ppm: writes the picture decoded as the window
// decodes it, at its own size and stretched to the window's 797 x 600, as two binary
// PPM images one after the other. Built for each system, so that a test can
// compare what the two make of the same file byte for byte.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "errors.h"
#include "jpeg_decoder.h"

namespace {

void WritePpm(std::FILE* out, const Bitmap24& bitmap) {
    std::fprintf(out, "P6\n%d %d\n255\n", bitmap.Width(), bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::fwrite(bitmap.Row(y), 3, static_cast<std::size_t>(bitmap.Width()), out);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_pixels PICTURE.jpg OUT.ppm\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!in.is_open() || out == nullptr) {
        std::fprintf(stderr, "picture_pixels: cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const JpegHeader header = ReadJpegHeader(data);
        WritePpm(out, DecodeJpegStretched(data, header.width, header.height, ChannelOrder::Rgb));
        WritePpm(out, DecodeJpegStretched(data, 797, 600, ChannelOrder::Rgb));
    } catch (const Exception& e) {
        std::fprintf(stderr, "picture_pixels: %s\n", e.Message().c_str());
        return 1;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
