// The screen's density split into Qt's device-pixel ratio and the density that
// the layout is scaled to, which is taken into 48..480 pixels per inch.
// CTest runs the ScreenDensity tests on offscreen screens of several densities
// and, for some, with the user's own scale factors, and says through the
// environment what each should give (tests/ui/CMakeLists.txt).
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <climits>

#include "TImage.h"
#include "control_factories.h"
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

TEST_F(ScreenDensity, LayoutIsScaledToTheDensityThatRemains) {
    EXPECT_EQ(TForm1::ScreenPixelsPerInch(), layoutPixelsPerInch_);
    const FormScale scale = LoadTimeScale(layoutPixelsPerInch_);
    for (const ControlDescription& row : ControlDescriptions()) {
        const QWidget* control = std::visit([this](auto field) -> QWidget* { return Form().*field; }, FieldOf(row));
        const Rect scaled = ScaleRect({row.left, row.top, row.width, row.height}, scale);
        const QRect expected(scaled.left, scaled.top, scaled.width, scaled.height);
        if (std::holds_alternative<TLabel* Form1Controls::*>(FieldOf(row))) {
            EXPECT_EQ(control->pos(), expected.topLeft()) << row.name;
        } else if (std::holds_alternative<TEdit* Form1Controls::*>(FieldOf(row))) {
            EXPECT_EQ(control->geometry(), QRect(expected.topLeft(), QSize(expected.width(), EditHeight(control->font()))))
                << row.name;
        } else {
            EXPECT_EQ(control->geometry(), expected) << row.name;
        }
    }
    // Where the platform's frame is less than a logical pixel (offscreen at ratio
    // 5), no frame is reported and the client area takes the size of a usual one.
    const bool framed = Form().frameGeometry().size() != Form().size();
    EXPECT_EQ(Form().frameGeometry().size(), framed ? QSize(807, 628) : QSize(799, 601));
    // The content outgrows the window only when the layout is scaled up.
    const bool grown = scale.measured > scale.reference;
    EXPECT_EQ(Form().horizontalScrollBar()->isVisible(), grown);
    EXPECT_EQ(Form().verticalScrollBar()->isVisible(), grown);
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
