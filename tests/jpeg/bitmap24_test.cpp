// The plain bitmap's layout, which both front ends hand to their system unconverted:
// 3 bytes a pixel in its channel order, rows padded to 4 bytes.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "bitmap24.h"

TEST(Bitmap24, PadsEachRowToAMultipleOfFourBytes) {
    const struct {
        int width;
        std::size_t bytesPerLine;
    } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {797, 2392}, {799, 2400}};
    // A width of 799 needs 2397 bytes and is padded to 2400, while 4 needs 12 and gets no padding.
    // The size counts the last row's padding too, and the positive distance from row 0 to row 2
    // shows that the top row is stored first.
    for (const auto& c : cases) {
        const Bitmap24 bitmap = Bitmap24::Allocate(c.width, 3, ChannelOrder::Rgb);
        ASSERT_FALSE(bitmap.IsNull());
        EXPECT_EQ(bitmap.BytesPerLine(), c.bytesPerLine) << c.width;
        EXPECT_EQ(bitmap.SizeInBytes(), 3 * c.bytesPerLine) << c.width;
        EXPECT_EQ(bitmap.Row(2) - bitmap.Row(0), static_cast<std::ptrdiff_t>(2 * c.bytesPerLine));
    }
}

TEST(Bitmap24, StoresTheChannelsInItsOrder) {
    for (const auto& [order, bytes] : {std::pair{ChannelOrder::Rgb, std::array<int, 3>{0x12, 0x34, 0x56}},
                                       std::pair{ChannelOrder::Bgr, std::array<int, 3>{0x56, 0x34, 0x12}}}) {
        Bitmap24 bitmap = Bitmap24::Allocate(3, 2, order);
        // The value is 0xRRGGBB in either order; only the stored bytes differ, and Pixel turns
        // them back. The second pixel of a row starts at byte 3.
        bitmap.SetPixel(1, 1, 0x123456);
        const std::uint8_t* pixel = bitmap.Row(1) + 3;
        EXPECT_EQ(pixel[0], bytes[0]);
        EXPECT_EQ(pixel[1], bytes[1]);
        EXPECT_EQ(pixel[2], bytes[2]);
        EXPECT_EQ(bitmap.Pixel(1, 1), 0x123456U);
    }
}

// A zero or negative side is enough for the null bitmap, so callers can test IsNull instead of
// checking both sizes first.
TEST(Bitmap24, NoPixelsGiveTheNullBitmap) {
    EXPECT_TRUE(Bitmap24().IsNull());
    EXPECT_TRUE(Bitmap24::Allocate(0, 5, ChannelOrder::Rgb).IsNull());
    EXPECT_TRUE(Bitmap24::Allocate(5, 0, ChannelOrder::Rgb).IsNull());
    EXPECT_TRUE(Bitmap24::Allocate(-1, 5, ChannelOrder::Bgr).IsNull());
    EXPECT_EQ(Bitmap24::Allocate(0, 5, ChannelOrder::Rgb).Width(), 0);
}
