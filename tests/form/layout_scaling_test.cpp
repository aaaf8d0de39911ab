// Load-time scaling of the layout, with made-up font measurements: the rounding of
// each quotient, the edges scaled rather than the sizes, the bounds of the density,
// and the edit box's height.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "label_fitting.h"
#include "layout_scaling.h"

namespace {

TEST(ScaleValueTest, RoundsToNearestWithHalvesAwayFromZero) {
    struct Case {
        int value;
        FormScale scale;
        int expected;
    };
    const Case cases[] = {
        {16, {18, 15}, 19},   // 19.2
        {71, {18, 15}, 85},   // 85.2
        {5, {3, 2}, 8},       // 7.5
        {-5, {3, 2}, -8},     // -7.5
        {797, {16, 16}, 797},
        {13, {120, 96}, 16},  // 16.25: the default font at 120 pixels per inch
        {0, {17, 15}, 0},
        {INT_MAX, {1, 1}, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleValue(c.value, c.scale), c.expected) << c.value << "*" << c.scale.measured << "/" << c.scale.reference;
}

TEST(ScaleRectTest, ScalesTheEdgesNotTheSizes) {
    // Edges 16..71 and 56..78 at 18/15 become 19..85 and 67..94 (67.2, 93.6).
    EXPECT_EQ(ScaleRect({16, 56, 55, 22}, {18, 15}), (Rect{19, 67, 66, 27}));
    // Two boxes side by side stay side by side: no gap, no overlap.
    const Rect left = ScaleRect({0, 0, 7, 7}, {7, 5});
    const Rect right = ScaleRect({7, 0, 7, 7}, {7, 5});
    EXPECT_EQ(left.left + left.width, right.left);
}

TEST(BoundedPixelsPerInchTest, TakesADensityIntoFortyEightToFourHundredEighty) {
    struct Case {
        int pixelsPerInch;
        int bounded;
    };
    const Case cases[] = {{INT_MIN, 48}, {-96, 48}, {0, 48},     {1, 48},    {47, 48},      {48, 48},
                          {96, 96},      {480, 480}, {481, 480}, {4000, 480}, {INT_MAX, 480}};
    for (const Case& c : cases) EXPECT_EQ(BoundedPixelsPerInch(c.pixelsPerInch), c.bounded) << c.pixelsPerInch;
}

// A made-up font whose line height is its pixel height plus 2, recording each height
// asked for.
struct MeasuredFont {
    std::vector<int>* asked;
    int operator()(int pixelHeight) const {
        asked->push_back(pixelHeight);
        return pixelHeight + 2;
    }
};

TEST(LoadTimeScaleTest, GrowsTheDefaultFontWithTheDensityAndComparesItsLineHeights) {
    struct Case {
        int pixelsPerInch;
        std::vector<int> asked;  // the reference's 13 first
        int measured;
    };
    const Case cases[] = {
        {96, {13}, 15},
        {120, {13, 16}, 18},   // 13 * 120 / 96 = 16.25
        {144, {13, 20}, 22},   // 19.5, half rounded up
        {72, {13, 10}, 12},    // 9.75
        {1, {13, 7}, 9},       // as 48: 6.5
        {4000, {13, 65}, 67},  // as 480
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        const FormScale scale = LoadTimeScale(c.pixelsPerInch, MeasuredFont{&asked});
        EXPECT_EQ(asked, c.asked) << c.pixelsPerInch;
        EXPECT_EQ(scale.measured, c.measured) << c.pixelsPerInch;
        EXPECT_EQ(scale.reference, 15) << c.pixelsPerInch;
    }
}

// The table's 24 pixels were made for a 13 px line height of 16: eight borders and
// the line. Where the design font's line is 15, the pixel it falls short is added.
TEST(EditHeightTest, IsTheLineHeightWithEightBordersAndTheDesignFontsShortfall) {
    EXPECT_EQ(EditHeight(16, 16), 24);
    EXPECT_EQ(EditHeight(15, 15), 24);
    EXPECT_EQ(EditHeight(17, 15), 26);  // the 15 px font at 120 pixels per inch
}

TEST(LabelCondensingTest, CondensesOnlyACaptionMoreThanFourPixelsTooWide) {
    EXPECT_EQ(LabelCondensing(274, 274), 1.0);
    EXPECT_EQ(LabelCondensing(278, 274), 1.0);
    EXPECT_EQ(LabelCondensing(279, 274), 274.0 / 279.0);
    EXPECT_EQ(LabelCondensing(0, 4), 1.0);
}

}  // namespace
