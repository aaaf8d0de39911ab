// The picture drawn for each kind of display: the whole-pixel stretch of the
// 24-bit bitmap, and for 8 bits per pixel or less the picture quantized to 236
// colours and stretched by the system's halftone stretch; and its errors.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <vector>

#include "background_picture.h"
#include "errors.h"
#include "jpeg_indexed_decoder.h"
#include "run_program.h"

namespace {

// A 24-bit memory bitmap of width x height to paint into, read back pixel by pixel.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        HDC screen = GetDC(nullptr);
        bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        dc_ = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    // Red, green and blue of (x, y).
    std::array<int, 3> At(int x, int y) const {
        GdiFlush();
        const std::uint8_t* p = bits_ + static_cast<std::size_t>(y) * ((width_ * 3 + 3) & ~3) + 3 * x;
        return {p[2], p[1], p[0]};
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    HBITMAP bitmap_ = nullptr;
    std::uint8_t* bits_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

TEST(BackgroundPictureTest, TheHeaderIsReadAtOnceAndTheBodyAtTheFirstPaint) {
    BackgroundPicture picture(BackgroundPictureResource());
    EXPECT_EQ(picture.Header().width, 799);
    EXPECT_EQ(picture.Header().height, 600);
    EXPECT_FALSE(picture.Decoded());
    Canvas canvas(797, 600);
    picture.Paint(canvas.dc(), {0, 0, 797, 600}, false);
    EXPECT_TRUE(picture.Decoded());
}

TEST(BackgroundPictureTest, QuantizingKeepsAtMost236Colours) {
    const IndexedPicture indexed = DecodeJpegIndexed(BackgroundPictureResource());
    EXPECT_EQ(indexed.width, 799);
    EXPECT_EQ(indexed.height, 600);
    EXPECT_LE(indexed.palette.size(), 236u);
    EXPECT_GT(indexed.palette.size(), 100u);
    const std::set<std::uint8_t> used(indexed.indices.begin(), indexed.indices.end());
    EXPECT_LE(*used.rbegin(), indexed.palette.size() - 1);
}

// On a palette display the halftone-stretched, quantized picture shows the same
// scene as the 24-bit one: every 16 x 16 block's mean colour within a few levels.
TEST(BackgroundPictureTest, OnAPaletteDisplayThePictureIsQuantizedAndHalftoneStretched) {
    BackgroundPicture full(BackgroundPictureResource());
    BackgroundPicture palette(BackgroundPictureResource());
    Canvas fullCanvas(797, 600);
    Canvas paletteCanvas(797, 600);
    full.Paint(fullCanvas.dc(), {0, 0, 797, 600}, false);
    palette.Paint(paletteCanvas.dc(), {0, 0, 797, 600}, true);
    int identical = 0;
    int worst = 0;
    for (int by = 0; by + 16 <= 600; by += 16) {
        for (int bx = 0; bx + 16 <= 797; bx += 16) {
            std::array<long, 3> a{}, b{};
            for (int y = by; y < by + 16; ++y) {
                for (int x = bx; x < bx + 16; ++x) {
                    const auto p = fullCanvas.At(x, y);
                    const auto q = paletteCanvas.At(x, y);
                    identical += p == q ? 1 : 0;
                    for (int c = 0; c < 3; ++c) {
                        a[c] += p[c];
                        b[c] += q[c];
                    }
                }
            }
            for (int c = 0; c < 3; ++c) worst = std::max<int>(worst, static_cast<int>(std::labs(a[c] - b[c]) / 256));
        }
    }
    EXPECT_LE(worst, 12);
    // Not the same bitmap painted twice: quantizing changes most pixels.
    EXPECT_LT(identical, 797 * 600 / 2);
}

TEST(BackgroundPictureTest, AnUnreadableHeaderRaisesAJpegError) {
    const std::vector<std::uint8_t> garbage(64, 0x42);
    try {
        BackgroundPicture picture(garbage);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message().rfind("JPEG error #", 0), 0u) << error.Message();
    }
}

TEST(BackgroundPictureTest, ADamagedBodyFailsAtTheFirstPaint) {
    const std::span<const std::uint8_t> data = BackgroundPictureResource();
    // The header and the first part of the scan, then the markers of another picture's start.
    std::vector<std::uint8_t> damaged(data.begin(), data.begin() + 4000);
    for (int i = 0; i < 64; ++i) damaged.insert(damaged.end(), {0xFF, 0xD8});
    BackgroundPicture picture(damaged);
    Canvas canvas(797, 600);
    try {
        picture.Paint(canvas.dc(), {0, 0, 797, 600}, false);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message().rfind("JPEG error #", 0), 0u) << error.Message();
    }
}

}  // namespace
