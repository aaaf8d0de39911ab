// libFuzzer target over the JPEG decoder, as the window decodes its picture.
// Aborts on any broken promise:
// - the header either reads or raises Exception("JPEG error #<n>") with a libjpeg
//   message code, and a header that reads is within the limits: 1 to 16,384 pixels
//   a side, at most 64 million pixels, 1 to libjpeg's MAX_COMPONENTS components;
// - decoding either delivers exactly the header's rows, top to bottom, or raises
//   the same kind of exception, the same one in either channel order;
// - the blue, green, red rows are the red, green, blue rows with their channels
//   swapped;
// - the stretched bitmap has the size asked for, and each of its pixels is the
//   source pixel under its centre;
// - the quantized picture has a palette of 1 to the colours asked for and every
//   index within it.
//
// Input: byte 0 picks the channel order of the stretch (bit 0) and its width (bits
// 1-7: 1 to 128), byte 1 its height (1 to 256) and byte 2 the quantizer's colours
// (2 to 257, at most 256); the rest is the file. The full decoding runs for
// pictures of up to kDecodedPixels pixels only, to keep each run short; larger ones
// go as far as their header, where the limits are applied.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <jpeglib.h>
// jerror.h defines the JERR_ codes as an enum when included on its own.
#include <jerror.h>

#include "bitmap24.h"
#include "errors.h"
#include "jpeg_decoder.h"
#include "jpeg_indexed_decoder.h"

namespace {

constexpr int kLargestSide = 16384;
constexpr std::int64_t kLargestPixelCount = 64'000'000;
constexpr std::int64_t kDecodedPixels = 1 << 18;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Whether `message` is "JPEG error #<n>" with n one of libjpeg's message codes.
bool IsJpegError(const std::string& message) {
    constexpr char kPrefix[] = "JPEG error #";
    if (message.rfind(kPrefix, 0) != 0) return false;
    const std::string digits = message.substr(sizeof kPrefix - 1);
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int code = std::stoi(digits);
    return code > 0 && code < JMSG_LASTMSGCODE;
}

// Runs `decode`; the message of the Exception it raised, checked, or nothing.
template <class Decode>
std::optional<std::string> Raised(Decode decode) {
    try {
        decode();
    } catch (const Exception& e) {
        if (!IsJpegError(e.Message())) Fail("an error that is not libjpeg's");
        return e.Message();
    }
    return std::nullopt;
}

struct Rows {
    std::vector<std::uint8_t> bytes;
    int count = 0;
};

// The picture's rows in `order`, checked to come top to bottom and to fill the
// header's height; nothing when the decoding raised.
std::optional<Rows> DecodedRows(std::span<const std::uint8_t> file, const JpegHeader& header, ChannelOrder order,
                                std::string& error) {
    Rows rows;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(header.width);
    rows.bytes.reserve(rowBytes * static_cast<std::size_t>(header.height));
    const std::optional<std::string> raised = Raised([&] {
        DecodeJpegRows(file, order, [&](int y, const std::uint8_t* pixels) {
            if (y != rows.count || y >= header.height) Fail("a row out of order or beyond the height");
            rows.bytes.insert(rows.bytes.end(), pixels, pixels + rowBytes);
            ++rows.count;
        });
    });
    if (raised) {
        error = *raised;
        return std::nullopt;
    }
    if (rows.count != header.height) Fail("fewer rows than the header's height");
    return rows;
}

std::uint32_t RgbAt(const Rows& rows, int width, int x, int y) {
    const std::uint8_t* at = rows.bytes.data() + 3 * (static_cast<std::size_t>(y) * width + x);
    return std::uint32_t{at[0]} << 16 | std::uint32_t{at[1]} << 8 | at[2];
}

void CheckStretched(std::span<const std::uint8_t> file, const JpegHeader& header, const Rows& rgb, int width,
                    int height, ChannelOrder order) {
    Bitmap24 stretched;
    if (Raised([&] { stretched = DecodeJpegStretched(file, width, height, order); }))
        Fail("the stretch raised where the rows did not");
    if (stretched.Width() != width || stretched.Height() != height || stretched.Order() != order)
        Fail("the stretched bitmap is not of the size and order asked for");
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((2 * std::int64_t{y} + 1) * header.height / (2 * std::int64_t{height}));
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((2 * std::int64_t{x} + 1) * header.width / (2 * std::int64_t{width}));
            if (stretched.Pixel(x, y) != RgbAt(rgb, header.width, sx, sy))
                Fail("a stretched pixel is not the source pixel under its centre");
        }
    }
}

void CheckIndexed(std::span<const std::uint8_t> file, const JpegHeader& header, int colours) {
    IndexedPicture picture;
    if (Raised([&] { picture = DecodeJpegIndexed(file, colours); })) return;
    if (picture.width != header.width || picture.height != header.height ||
        picture.indices.size() != static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height))
        Fail("the quantized picture is not of the header's size");
    if (picture.palette.empty() || picture.palette.size() > static_cast<std::size_t>(colours))
        Fail("the palette is empty or larger than asked for");
    for (const std::uint32_t colour : picture.palette)
        if (colour > 0xFFFFFF) Fail("a palette entry beyond 24 bits");
    for (const std::uint8_t index : picture.indices)
        if (index >= picture.palette.size()) Fail("an index beyond the palette");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const ChannelOrder stretchOrder = (data[0] & 1) != 0 ? ChannelOrder::Bgr : ChannelOrder::Rgb;
    const int stretchWidth = (data[0] >> 1) + 1;
    const int stretchHeight = data[1] + 1;
    const int colours = data[2] < 255 ? data[2] + 2 : 256;
    const std::span<const std::uint8_t> file(data + 3, size - 3);

    JpegHeader header;
    if (Raised([&] { header = ReadJpegHeader(file); })) return 0;
    const std::int64_t pixels = std::int64_t{header.width} * header.height;
    if (header.width < 1 || header.height < 1 || header.width > kLargestSide || header.height > kLargestSide ||
        pixels > kLargestPixelCount)
        Fail("a header beyond the limits was taken");
    if (header.components < 1 || header.components > MAX_COMPONENTS) Fail("a header with an impossible component count");
    if (pixels > kDecodedPixels) return 0;

    std::string rgbError;
    std::string bgrError;
    const std::optional<Rows> rgb = DecodedRows(file, header, ChannelOrder::Rgb, rgbError);
    const std::optional<Rows> bgr = DecodedRows(file, header, ChannelOrder::Bgr, bgrError);
    if (rgb.has_value() != bgr.has_value() || rgbError != bgrError)
        Fail("the channel orders decode differently");
    if (!rgb) return 0;
    for (std::size_t at = 0; at < rgb->bytes.size(); at += 3)
        if (rgb->bytes[at] != bgr->bytes[at + 2] || rgb->bytes[at + 1] != bgr->bytes[at + 1] ||
            rgb->bytes[at + 2] != bgr->bytes[at])
            Fail("the blue, green, red rows are not the red, green, blue rows swapped");

    CheckStretched(file, header, *rgb, stretchWidth, stretchHeight, stretchOrder);
    CheckIndexed(file, header, colours);
    return 0;
}
