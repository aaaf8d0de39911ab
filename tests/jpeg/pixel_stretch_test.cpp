// The stretch of the background: whole columns kept or dropped, no smoothing, into the
// window's 797 x 600 and nothing beyond it.
#include <gtest/gtest.h>

#include <set>

#include "picture_test_support.h"
#include "pixel_stretch.h"

namespace {

// A picture whose every column has its own colour: red and green hold the column number.
QImage ColumnCoded(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y & 0xFF));
        }
    }
    return image;
}

int ColumnOf(QRgb pixel) { return qRed(pixel) | qGreen(pixel) << 8; }

}  // namespace

TEST(PixelStretch, Narrowing799To797DropsTwoInnerColumnsWhole) {
    const QImage stretched = StretchByWholePixels(ColumnCoded(799, 600), QSize(797, 600));
    ASSERT_EQ(stretched.size(), QSize(797, 600));
    std::set<int> kept;
    int previous = -1;
    for (int x = 0; x < 797; ++x) {
        const int column = ColumnOf(stretched.pixel(x, 0));
        EXPECT_GT(column, previous) << "at x " << x;
        previous = column;
        kept.insert(column);
        for (int y = 0; y < 600; y += 37) {
            ASSERT_EQ(stretched.pixel(x, y), qRgb(column & 0xFF, column >> 8, y & 0xFF)) << x << "," << y;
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
    const QImage stretched = StretchByWholePixels(ColumnCoded(4, 2), QSize(8, 4));
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(ColumnOf(stretched.pixel(x, 0)), x / 2);
    }
    EXPECT_EQ(stretched.pixel(3, 0), stretched.pixel(3, 1));
    EXPECT_EQ(qBlue(stretched.pixel(0, 3)), 1);
}

TEST(PixelStretch, EmptySourceOrTargetGivesNullImage) {
    EXPECT_TRUE(StretchByWholePixels(QImage(), QSize(10, 10)).isNull());
    EXPECT_TRUE(StretchByWholePixels(ColumnCoded(4, 4), QSize(0, 10)).isNull());
}

// The real picture drawn as the window draws it: every column is one of the picture's
// columns unblended, and the strip beyond 797 x 600 keeps the window's colour.
TEST(PixelStretch, RealPictureFillsExactly797By600Opaque) {
    const QImage source = DecodedBackground();
    const QImage drawn = BackgroundAsWindowDrawsIt();
    for (int y = 0; y < 600; ++y) {
        EXPECT_EQ(drawn.pixel(797, y), kButtonFace);
        EXPECT_EQ(drawn.pixel(798, y), kButtonFace);
    }
    for (int x = 0; x < 799; ++x) {
        EXPECT_EQ(drawn.pixel(x, 600), kButtonFace);
    }
    int source_x = 0;
    for (int x = 0; x < 797; ++x) {
        // The column matches the next unused source column or the one after it.
        const auto same = [&](int sx) {
            for (int y = 0; y < 600; ++y) {
                if (drawn.pixel(x, y) != (source.pixel(sx, y) | 0xFF000000)) {
                    return false;
                }
            }
            return true;
        };
        if (same(source_x)) {
            ++source_x;
        } else if (source_x + 1 < 799 && same(source_x + 1)) {
            source_x += 2;
        } else {
            FAIL() << "column " << x << " is none of the picture's columns";
        }
    }
    EXPECT_EQ(source_x, 799);
}
