// Load-time scaling of the layout to the screen's pixels per inch.
#include <QScrollBar>

#include "TImage.h"
#include "form_fixture.h"
#include "form_scaling.h"

namespace {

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
