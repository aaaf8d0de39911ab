// The nine edit boxes on a dark system palette: where the system's window colour
// leaves the boxes' green text too little contrast, the boxes take white; on the
// default palette they stay as they are, and they follow the palette back.
#include <QApplication>
#include <QStyle>
#include <cmath>
#include <cstdio>

#include "box_contrast.h"
#include "form_fixture.h"
#include "readable_colours.h"

namespace {

// The boxes' text colour: green, RGB (0, 128, 0).
const QColor kGreen(0, 128, 0);

// Contrast ratios to three places, worked out by hand from the sRGB luminances.
TEST(ReadableColours, ContrastRatioOfTheBoxesGreen) {
    struct Case {
        QColor other;
        int thousandths;
    };
    const Case cases[] = {
        {Qt::white, 5137}, {QColor(0xf0, 0xf0, 0xf0), 4508}, {QColor(0xef, 0xef, 0xef), 4468},
        {QColor(0x2a, 0x2a, 0x2a), 2794}, {Qt::black, 4088}, {kGreen, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::lround(ContrastRatio(kGreen, c.other) * 1000), c.thousandths) << c.other.name().toStdString();
        EXPECT_EQ(std::lround(ContrastRatio(c.other, kGreen) * 1000), c.thousandths) << c.other.name().toStdString();
    }
    EXPECT_EQ(std::lround(ContrastRatio(Qt::black, Qt::white) * 1000), 21000);
}

TEST(ReadableColours, BackgroundIsTheSystemsWhereTheGreenReadsOnItElseWhite) {
    struct Case {
        QColor system, shown;
    };
    const Case cases[] = {
        {Qt::white, Qt::white},
        {QColor(0xf0, 0xf0, 0xf0), QColor(0xf0, 0xf0, 0xf0)},  // 4.51:1
        {QColor(0xef, 0xef, 0xef), Qt::white},                 // 4.47:1
        {QColor(0x2a, 0x2a, 0x2a), Qt::white},
        {Qt::black, Qt::white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadableBackground(kGreen, c.system), c.shown) << c.system.name().toStdString();
}

// A dark scheme as desktops offer one: light text on a dark grey window colour.
QPalette DarkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

class ReadableBoxesTest : public FormTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QApplication::style()->name(), "fusion");
        original_ = QApplication::palette();
        FormTest::SetUp();
    }
    void TearDown() override {
        QApplication::setPalette(original_);
        FormTest::TearDown();
    }

    // Makes `palette` the system's and waits until the window has taken it in.
    void TakePalette(const QPalette& palette) {
        QApplication::setPalette(palette);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return Form().Button2->palette().color(QPalette::Button) == palette.color(QPalette::Button);
        })) << "the window kept its palette";
    }

    // The window with the hints of r = R = V = 1 shown and the focus on Button2,
    // so that no box shows a caret or a selection.
    QImage HintedWindow() {
        TypeGivenValues("1", "1", "1");
        Click(Form().Button2);
        EXPECT_EQ(FocusName(), "Button2");
        return LogicalPixelsOf(Form());
    }

    // Each box's background is white and its text stands out from it by at
    // least 4.5:1; the figures are printed.
    void ExpectReadableBoxes(const QImage& shot) {
        for (TEdit* box : Form().findChildren<TEdit*>()) {
            const BoxColours colours = MeasureBox(shot, *box);
            const QString name = box->objectName();
            std::printf("%s: text %s on %s, %s:1\n", qPrintable(name), qPrintable(QColor(colours.text).name()),
                        qPrintable(QColor(colours.background).name()),
                        qPrintable(QString::number(colours.contrast, 'f', 2)));
            EXPECT_EQ(QColor(colours.background), QColor(Qt::white)) << name.toStdString();
            EXPECT_GE(colours.contrast, kReadableContrast) << name.toStdString();
        }
    }

    QPalette original_;
};

TEST_F(ReadableBoxesTest, BoxesTakeWhiteWhenTheSystemTurnsDark) {
    const QPalette dark = DarkPalette();
    std::printf("green on the dark window colour: %s:1\n",
                qPrintable(QString::number(ContrastRatio(kGreen, dark.color(QPalette::Base)), 'f', 2)));
    ASSERT_LT(ContrastRatio(kGreen, dark.color(QPalette::Base)), kReadableContrast);
    TakePalette(dark);
    const QImage shot = HintedWindow();
    ASSERT_EQ(Form().findChildren<TEdit*>().size(), 9);
    ExpectReadableBoxes(shot);
    // The rest of the window takes the dark scheme: Button2's face.
    EXPECT_LT(QColor(shot.pixel(Form().Button2->mapTo(&Form(), QPoint(4, 4)))).lightness(), 128);
}

TEST_F(ReadableBoxesTest, AWindowMadeUnderADarkPaletteHasWhiteBoxes) {
    TakePalette(DarkPalette());
    TForm1& form = App().CreateForm();
    App().ShowMainForm(ShowState::Normal);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ExpectReadableBoxes(HintedWindow());
}

// Under the default palette the boxes keep the system's colour, and after a
// dark scheme and back the window is as it was, to the pixel.
TEST_F(ReadableBoxesTest, TheDefaultPaletteLeavesTheWindowAsItWas) {
    for (TEdit* box : Form().findChildren<TEdit*>()) {
        EXPECT_EQ(box->palette().color(QPalette::Base), original_.color(QPalette::Base))
            << box->objectName().toStdString();
    }
    const QImage before = HintedWindow();
    TakePalette(DarkPalette());
    ASSERT_NE(LogicalPixelsOf(Form()), before);
    TakePalette(original_);
    EXPECT_EQ(LogicalPixelsOf(Form()), before);
}

}  // namespace
