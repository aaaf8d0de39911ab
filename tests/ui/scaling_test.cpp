// Load-time scaling of the layout to the screen's pixels per inch.
#include <QFontMetrics>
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

TEST(LoadTimeScaleTest, NinetySixPixelsPerInchChangesNothing) {
    const FormScale scale = LoadTimeScale(96);
    EXPECT_EQ(scale.measured, scale.reference);
    EXPECT_EQ(scale.reference, QFontMetrics(DesignFont(13)).height());
}

TEST(LoadTimeScaleTest, MeasuresZeroInTheDefaultFontGrownWithTheScreen) {
    EXPECT_EQ(LoadTimeScale(120).measured, QFontMetrics(DesignFont(16)).height());
    EXPECT_EQ(LoadTimeScale(192).measured, QFontMetrics(DesignFont(26)).height());
    EXPECT_EQ(LoadTimeScale(72).measured, QFontMetrics(DesignFont(10)).height());
}

class ScaledFormTest : public FormTest {};

TEST_F(ScaledFormTest, AtOneHundredTwentyPixelsPerInchControlsAndFontsGrowInsideTheSameWindow) {
    const FormScale scale = LoadTimeScale(120);
    ASSERT_GT(scale.measured, scale.reference) << "16 px Arial must be taller than 13 px";
    const auto scaled = [&scale](int v) { return (v * scale.measured * 2 + scale.reference) / (2 * scale.reference); };

    TForm1 form(120);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.frameGeometry().size(), QSize(807, 628));
    EXPECT_EQ(form.size(), App().Form1()->size());
    EXPECT_EQ(form.Edit1->pos(), QPoint(scaled(224), scaled(94)));
    EXPECT_EQ(form.Edit1->width(), scaled(224 + 65) - scaled(224));
    EXPECT_EQ(form.Button1->geometry(), QRect(scaled(360), scaled(336), scaled(505) - scaled(360), scaled(393) - scaled(336)));
    EXPECT_EQ(form.Image1->size(), QSize(scaled(797), scaled(600)));
    EXPECT_EQ(form.Label1->pos(), QPoint(scaled(48), scaled(8)));
    EXPECT_EQ(form.Label1->font().pixelSize(), scaled(23));
    EXPECT_EQ(form.Edit1->font().pixelSize(), scaled(13));
    EXPECT_EQ(form.Edit1->height(), 24 + QFontMetrics(form.Edit1->font()).height() - scale.reference);
    EXPECT_NEAR(form.Label3->width(), scaled(16 + 201) - scaled(16), TLabel::kWidthTolerance + 1);
    // The content is bigger than the client area: both scroll bars take up the difference.
    EXPECT_EQ(form.Client()->size(), form.Image1->size());
    EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.verticalScrollBar()->isVisible());
}

}  // namespace
