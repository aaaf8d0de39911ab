// The stretch of the background: whole columns kept or dropped, no smoothing, into the
// window's 797 x 600 and nothing beyond it.
#include <gtest/gtest.h>

#include <set>

#include "pixel_stretch.h"

namespace {

// A picture whose every column has its own colour: red and green hold the column number.
Bitmap24 ColumnCoded(int width, int height, ChannelOrder order = ChannelOrder::Rgb) {
    Bitmap24 image = Bitmap24::Allocate(width, height, order);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            image.SetPixel(x, y, static_cast<std::uint32_t>((x & 0xFF) << 16 | (x >> 8) << 8 | (y & 0xFF)));
        }
    }
    return image;
}

int ColumnOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 16 | (pixel >> 8 & 0xFF) << 8); }

}  // namespace

TEST(PixelStretch, Narrowing799To797DropsTwoInnerColumnsWhole) {
    const Bitmap24 stretched = StretchByWholePixels(ColumnCoded(799, 600), 797, 600);
    ASSERT_EQ(stretched.Width(), 797);
    ASSERT_EQ(stretched.Height(), 600);
    std::set<int> kept;
    int previous = -1;
    for (int x = 0; x < 797; ++x) {
        const int column = ColumnOf(stretched.Pixel(x, 0));
        EXPECT_GT(column, previous) << "at x " << x;
        previous = column;
        kept.insert(column);
        for (int y = 0; y < 600; y += 37) {
            ASSERT_EQ(stretched.Pixel(x, y), static_cast<std::uint32_t>((column & 0xFF) << 16 | (column >> 8) << 8 | (y & 0xFF)))
                << x << "," << y;
        }
    }
    EXPECT_EQ(kept.size(), 797U);
    EXPECT_TRUE(kept.contains(0));
    EXPECT_TRUE(kept.contains(798));
    // The two dropped columns lie apart, away from both edges.
    std::set<int> dropped;
    for (int c = 0; c < 799; ++c) {
        if (!kept.contains(c)) {
            dropped.insert(c);
        }
    }
    ASSERT_EQ(dropped.size(), 2U);
    EXPECT_GT(*dropped.rbegin() - *dropped.begin(), 300);
}

TEST(PixelStretch, WideningRepeatsWholeColumnsAndRows) {
    const Bitmap24 stretched = StretchByWholePixels(ColumnCoded(4, 2), 8, 4);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(ColumnOf(stretched.Pixel(x, 0)), x / 2);
    }
    EXPECT_EQ(stretched.Pixel(3, 0), stretched.Pixel(3, 1));
    EXPECT_EQ(stretched.Pixel(0, 3) & 0xFF, 1U);
}

// The stretch copies bytes and keeps the channel order: the same pixels either way.
TEST(PixelStretch, KeepsTheChannelOrder) {
    const Bitmap24 rgb = StretchByWholePixels(ColumnCoded(13, 7, ChannelOrder::Rgb), 9, 11);
    const Bitmap24 bgr = StretchByWholePixels(ColumnCoded(13, 7, ChannelOrder::Bgr), 9, 11);
    ASSERT_EQ(bgr.Order(), ChannelOrder::Bgr);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 9; ++x) {
            EXPECT_EQ(bgr.Pixel(x, y), rgb.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(PixelStretch, EmptySourceOrTargetGivesNullBitmap) {
    EXPECT_TRUE(StretchByWholePixels(Bitmap24(), 10, 10).IsNull());
    EXPECT_TRUE(StretchByWholePixels(ColumnCoded(4, 4), 0, 10).IsNull());
    EXPECT_TRUE(StretchByWholePixels(ColumnCoded(4, 4), 10, 0).IsNull());
}
