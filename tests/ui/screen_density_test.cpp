// The screen's density split into Qt's device-pixel ratio and the density that
// the layout is scaled to, which is taken into 48..480 pixels per inch.
// CTest runs the ScreenDensity tests on offscreen screens of several densities
// and, for some, with the user's own scale factors, and says through the
// environment what each should give (tests/ui/CMakeLists.txt).
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <iterator>

#include "TImage.h"
#include "control_fields.h"
#include "form_fixture.h"
#include "form_scaling.h"

namespace {

class ScreenDensity : public FormTest {
protected:
    void SetUp() override {
        ratio_ = qEnvironmentVariableIntValue("EXPECTED_DEVICE_PIXEL_RATIO");
        layoutPixelsPerInch_ = qEnvironmentVariableIntValue("EXPECTED_LAYOUT_PIXELS_PER_INCH");
        if (ratio_ == 0 || layoutPixelsPerInch_ == 0) GTEST_SKIP() << "CTest says what the screen should give";
        FormTest::SetUp();
    }
    void TearDown() override {
        if (App().Form1() != nullptr) FormTest::TearDown();
    }

    int ratio_ = 0;
    int layoutPixelsPerInch_ = 0;
};

TEST_F(ScreenDensity, QtDrawsAtTheWholeRatioOfTheDensity) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio_);
    EXPECT_EQ(Form().devicePixelRatioF(), ratio_);
    // What is drawn is that many device pixels per logical pixel, and no more.
    EXPECT_EQ(Form().Image1->grab().toImage().size(), Form().Image1->size() * ratio_);
}

// The layout at each density that a run leaves, worked by hand from the line
// heights of the design font (Liberation Sans fully hinted: 6 px 6, 7 px 7, 13 px
// 15, 15 px 17, 16 px 17, 19 px 21, 20 px 22). The default font of 13 px becomes
// 7 px at 48 pixels per inch (6.5, half away from zero), 16 px at 120 and 20 px
// at 144 (19.5), so the scale is 7/15, 17/15 and 22/15. At 144, Edit1's edges
// 224, 94 and 289 become 329, 138 and 424, its font 19 px (19.07) of line height
// 21, and its height 21 + 8 borders + 1 mending pixel; Button1's edges 360, 336,
// 505 and 393 become 528, 493, 741 and 576; the picture's 797 x 600 1169 x 880.
struct ScaledLayout {
    int pixelsPerInch;
    QRect edit1;
    QRect button1;
    QSize picture;
    bool scrolled;  // the content outgrows the window
};
constexpr ScaledLayout kScaledLayouts[] = {
    {48, {105, 44, 30, 15}, {168, 157, 68, 26}, {372, 280}, false},
    {96, {224, 94, 65, 24}, {360, 336, 145, 57}, {797, 600}, false},
    {120, {254, 107, 74, 26}, {408, 381, 164, 64}, {903, 680}, true},
    {144, {329, 138, 95, 30}, {528, 493, 213, 83}, {1169, 880}, true},
};

TEST_F(ScreenDensity, LayoutIsScaledToTheDensityThatRemains) {
    EXPECT_EQ(TForm1::ScreenPixelsPerInch(), layoutPixelsPerInch_);
    const auto layout = std::find_if(std::begin(kScaledLayouts), std::end(kScaledLayouts),
                                     [this](const ScaledLayout& l) { return l.pixelsPerInch == layoutPixelsPerInch_; });
    ASSERT_NE(layout, std::end(kScaledLayouts)) << "no layout worked for " << layoutPixelsPerInch_;
    EXPECT_EQ(Form().Edit1->geometry(), layout->edit1);
    EXPECT_EQ(Form().Button1->geometry(), layout->button1);
    EXPECT_EQ(Form().Image1->size(), layout->picture);
    // Where the platform's frame is less than a logical pixel (offscreen at ratio
    // 5), no frame is reported and the client area takes the size of a usual one.
    const bool framed = Form().frameGeometry().size() != Form().size();
    EXPECT_EQ(Form().frameGeometry().size(), framed ? QSize(807, 628) : QSize(799, 601));
    EXPECT_EQ(Form().horizontalScrollBar()->isVisible(), layout->scrolled);
    EXPECT_EQ(Form().verticalScrollBar()->isVisible(), layout->scrolled);
}

// A density outside 48..480 is scaled as the nearer bound: 1 pixel per inch
// does not shrink the window to nothing, 4000 does not grow it to gigabytes.
TEST(LoadTimeScaleBound, DensitiesOutsideTheBoundsScaleAsTheNearerBound) {
    struct Case {
        int pixelsPerInch;
        int scaledAs;
    };
    const Case cases[] = {{INT_MIN, 48}, {-96, 48}, {0, 48},     {1, 48},        {47, 48},
                          {48, 48},      {96, 96},  {480, 480}, {481, 480}, {4000, 480}, {INT_MAX, 480}};
    for (const Case& c : cases) {
        EXPECT_EQ(BoundedPixelsPerInch(c.pixelsPerInch), c.scaledAs) << c.pixelsPerInch;
        const FormScale scale = LoadTimeScale(c.pixelsPerInch);
        const FormScale bound = LoadTimeScale(c.scaledAs);
        EXPECT_EQ(scale.measured, bound.measured) << c.pixelsPerInch;
        EXPECT_EQ(scale.reference, bound.reference) << c.pixelsPerInch;
    }
}

TEST(LoadTimeScaleBound, WindowsForOneAndFourThousandPixelsPerInchAreThoseOfTheBounds) {
    struct Case {
        int pixelsPerInch;
        int bound;
    };
    for (const Case c : {Case{1, 48}, Case{4000, 480}}) {
        SCOPED_TRACE(c.pixelsPerInch);
        const TForm1 form(c.pixelsPerInch);
        const TForm1 atBound(c.bound);
        for (const ControlDescription& row : ControlDescriptions()) {
            const auto place = [&row](const TForm1& f) {
                return std::visit([&f](auto field) -> QRect { return (f.*field)->geometry(); }, FieldOf(row));
            };
            EXPECT_EQ(place(form), place(atBound)) << row.name;
            EXPECT_FALSE(place(form).isEmpty()) << row.name;
        }
        EXPECT_EQ(form.Label1->font().pixelSize(), atBound.Label1->font().pixelSize());
    }
}

}  // namespace
