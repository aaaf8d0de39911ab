// The decoder over a small picture written by the writer: its header, its rows, the
// channel orders and the stretch as it decodes, and libjpeg's errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>
// jerror.h defines the JERR_ codes as an enum when included on its own.
#include <jerror.h>

#include "errors.h"
#include "jpeg_decoder.h"
#include "jpeg_writer.h"
#include "pixel_stretch.h"

namespace {

// Four flat 16 x 16 squares of a 32 x 32 picture, each one whole coding unit, so
// that the JPEG keeps their colours within a few levels.
constexpr std::uint32_t kSquares[2][2] = {{0xC83C14, 0x1428A0}, {0xFAFAE6, 0x30A040}};

std::vector<std::uint8_t> SquaresJpeg() {
    Bitmap24 image = Bitmap24::Allocate(32, 32, ChannelOrder::Rgb);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            image.SetPixel(x, y, kSquares[y / 16][x / 16]);
        }
    }
    return EncodeBaselineJpeg(image, 88, {});
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

// The message of the Exception that `action` throws; "" when it throws none.
template <class Action>
std::string ThrownMessage(Action action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

std::string Expected(int code) { return "JPEG error #" + std::to_string(code); }

}  // namespace

TEST(JpegDecoder, ReadsTheHeaderOfABaselineColourPicture) {
    const JpegHeader header = ReadJpegHeader(SquaresJpeg());
    EXPECT_EQ(header.width, 32);
    EXPECT_EQ(header.height, 32);
    EXPECT_EQ(header.components, 3);
    EXPECT_FALSE(header.grayscale);
    EXPECT_FALSE(header.progressive);
}

TEST(JpegDecoder, HandsEveryRowTopToBottomWithTheSquaresColours) {
    std::vector<int> rows;
    DecodeJpegRows(SquaresJpeg(), ChannelOrder::Rgb, [&rows](int y, const std::uint8_t* pixels) {
        rows.push_back(y);
        for (int x = 2; x < 32; x += 16) {
            const std::uint32_t want = kSquares[y / 16][x / 16];
            const std::uint8_t* p = pixels + 3 * x;
            // Away from the squares' edges, where the shared chroma blurs.
            if (y % 16 < 2 || y % 16 > 13) continue;
            EXPECT_NEAR(p[0], Channel(want, 16), 4) << x << "," << y;
            EXPECT_NEAR(p[1], Channel(want, 8), 4) << x << "," << y;
            EXPECT_NEAR(p[2], Channel(want, 0), 4) << x << "," << y;
        }
    });
    ASSERT_EQ(rows.size(), 32U);
    for (int y = 0; y < 32; ++y) EXPECT_EQ(rows[static_cast<std::size_t>(y)], y);
}

TEST(JpegDecoder, BothChannelOrdersDecodeTheSamePixels) {
    const std::vector<std::uint8_t> jpeg = SquaresJpeg();
    const Bitmap24 rgb = DecodeJpegStretched(jpeg, 32, 32, ChannelOrder::Rgb);
    const Bitmap24 bgr = DecodeJpegStretched(jpeg, 32, 32, ChannelOrder::Bgr);
    ASSERT_EQ(bgr.Order(), ChannelOrder::Bgr);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(rgb.Pixel(x, y), bgr.Pixel(x, y)) << x << "," << y;
        }
    }
}

// Stretched as it decodes, the picture equals the plain decode stretched afterwards.
TEST(JpegDecoder, StretchWhileDecodingEqualsTheStretchOfThePlainDecode) {
    const std::vector<std::uint8_t> jpeg = SquaresJpeg();
    const Bitmap24 own = DecodeJpegStretched(jpeg, 32, 32, ChannelOrder::Rgb);
    for (const auto& [width, height] : {std::pair{31, 30}, std::pair{45, 64}, std::pair{1, 1}}) {
        const Bitmap24 stretched = DecodeJpegStretched(jpeg, width, height, ChannelOrder::Rgb);
        const Bitmap24 afterwards = StretchByWholePixels(own, width, height);
        ASSERT_EQ(stretched.Width(), width);
        ASSERT_EQ(stretched.Height(), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(stretched.Pixel(x, y), afterwards.Pixel(x, y)) << width << " x " << height << " at " << x << "," << y;
            }
        }
    }
}

TEST(JpegDecoder, DamagedDataFailsWithTheLibrarysCode) {
    std::vector<std::uint8_t> noStart = SquaresJpeg();
    noStart[1] = 0x00;
    const struct {
        const char* name;
        std::vector<std::uint8_t> data;
        int code;
    } cases[] = {
        {"empty", {}, JERR_INPUT_EMPTY},
        {"no start of image", noStart, JERR_NO_SOI},
        {"start of image only", {0xFF, 0xD8}, JERR_NO_IMAGE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThrownMessage([&] { ReadJpegHeader(c.data); }), Expected(c.code)) << c.name;
        EXPECT_EQ(ThrownMessage([&] { DecodeJpegStretched(c.data, 8, 8, ChannelOrder::Rgb); }), Expected(c.code))
            << c.name;
    }
}
