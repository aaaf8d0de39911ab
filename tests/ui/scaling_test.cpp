// Load-time scaling of the layout to the screen's pixels per inch.
#include <QScrollBar>

#include "TImage.h"
#include "form_fixture.h"
#include "form_scaling.h"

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
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleValue(c.value, c.scale), c.expected) << c.value << "*" << c.scale.measured << "/" << c.scale.reference;
}

TEST(ScaleRectTest, ScalesTheEdgesNotTheSizes) {
    // Edges 16..71 and 56..78 at 18/15 become 19..85 and 67..94 (67.2, 93.6).
    EXPECT_EQ(ScaleRect(QRect(16, 56, 55, 22), {18, 15}), QRect(19, 67, 66, 27));
    // Two boxes side by side stay side by side: no gap, no overlap.
    const QRect left = ScaleRect(QRect(0, 0, 7, 7), {7, 5});
    const QRect right = ScaleRect(QRect(7, 0, 7, 7), {7, 5});
    EXPECT_EQ(left.left() + left.width(), right.left());
}

// Line heights of the design font, Liberation Sans fully hinted (fonts-liberation2):
// 10 px gives 11, 13 px 15, 16 px 17, 20 px 22 and 26 px 30. The default font of
// 13 px at 96 pixels per inch grows to 16 px at 120, 20 px at 144 (19.5 rounded up)
// and 26 px at 192, and shrinks to 10 px at 72 (9.75).
TEST(LoadTimeScaleTest, ComparesTheDefaultFontGrownWithTheScreenWithItsDesignHeight) {
    EXPECT_EQ(ReferenceTextHeight(), 15);
    struct Case {
        int pixelsPerInch;
        int measured;
    };
    const Case cases[] = {{96, 15}, {72, 11}, {120, 17}, {144, 22}, {192, 30}};
    for (const Case& c : cases) {
        const FormScale scale = LoadTimeScale(c.pixelsPerInch);
        EXPECT_EQ(scale.measured, c.measured) << c.pixelsPerInch;
        EXPECT_EQ(scale.reference, 15) << c.pixelsPerInch;
    }
}

class ScaledFormTest : public FormTest {};

// At 120 pixels per inch the scale is 17 / 15: every edge v becomes v * 17 / 15
// rounded, so Edit1's edges 224, 94 and 289 become 254, 107 and 328.
TEST_F(ScaledFormTest, AtOneHundredTwentyPixelsPerInchControlsAndFontsGrowInsideTheSameWindow) {
    TForm1 form(120);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.frameGeometry().size(), QSize(807, 628));
    EXPECT_EQ(form.size(), App().Form1()->size());
    EXPECT_EQ(form.Edit1->pos(), QPoint(254, 107));
    EXPECT_EQ(form.Edit1->width(), 74);
    // Edges 360, 336, 505 and 393.
    EXPECT_EQ(form.Button1->geometry(), QRect(408, 381, 164, 64));
    EXPECT_EQ(form.Image1->size(), QSize(903, 680));
    EXPECT_EQ(form.Label1->pos(), QPoint(54, 9));
    EXPECT_EQ(form.Label1->font().pixelSize(), 26);
    EXPECT_EQ(form.Edit1->font().pixelSize(), 15);
    // The 15 px font's line height of 17, eight border pixels and the one pixel by
    // which the design font's 15 falls short of the 16 that the table's 24 were made for.
    EXPECT_EQ(form.Edit1->height(), 26);
    // Edges 16 and 217: 18 and 246.
    EXPECT_NEAR(form.Label3->width(), 246 - 18, TLabel::kWidthTolerance + 1);
    // The content is bigger than the client area: both scroll bars take up the difference.
    EXPECT_EQ(form.Client()->size(), form.Image1->size());
    EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.verticalScrollBar()->isVisible());
}

}  // namespace
