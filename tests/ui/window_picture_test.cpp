// The exercise window with its pictures, grabbed on the offscreen platform: the
// background under the labels with the dividing lines and the formula where the
// layout expects them, the 797-pixel stretch, the picture's failures, and the icons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <set>
#include <string>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include "TImage.h"
#include "TLabel.h"
#include "Unit1.h"
#include "embedded_assets.h"
#include "errors.h"
#include "form_fixture.h"
#include "picture_test_support.h"

namespace {

class WindowPicture : public FormTest {
protected:
    // The window's client area as it is on the screen: the controls' widget and the
    // strip of the viewport beyond it, one pixel per logical pixel at any device-pixel ratio.
    QImage Shot() { return LogicalPixelsOf(*Form().viewport()); }
};

// The light-blue run across `length` pixels starting at `start`, stepping by `step`:
// its first position and its length (0 when there is none).
std::pair<QPoint, int> BlueRun(const QImage& shot, QPoint start, QPoint step, int length) {
    QPoint first;
    int run = 0;
    for (int i = 0; i < length; ++i) {
        const QPoint p = start + step * i;
        if (IsDividerBlue(shot.pixel(p))) {
            if (run == 0) first = p;
            ++run;
        } else if (run > 0) {
            break;
        }
    }
    return {first, run};
}

}  // namespace

TEST_F(WindowPicture, DividingLinesLieBetweenTheSections) {
    const QImage shot = Shot();
    // Between the given column and the result column, from under the title to the solution line.
    for (int y = 60; y <= 390; y += 10) {
        if (std::abs(y - 262) < 5) continue;
        const auto [at, width] = BlueRun(shot, QPoint(340, y), QPoint(1, 0), 30);
        EXPECT_GE(at.x(), 351) << y;
        EXPECT_LE(at.x() + width - 1, 355) << y;
        EXPECT_GE(width, 2) << y;
    }
    // Under the given quantities and above the solution, each from the left margin.
    for (const int lineY : {262, 402}) {
        const int end = lineY == 262 ? 350 : 630;
        for (int x = 25; x <= end; x += 15) {
            if (std::abs(x - 353) < 5) continue;
            const auto [at, width] = BlueRun(shot, QPoint(x, lineY - 12), QPoint(0, 1), 24);
            EXPECT_GE(at.y(), lineY - 2) << x << "," << lineY;
            EXPECT_LE(at.y() + width - 1, lineY + 2) << x << "," << lineY;
            EXPECT_GE(width, 2) << x << "," << lineY;
        }
    }
}

// The formula's radical and fraction stand in the gap of the first solution line,
// after the end of Label14's text and before Label28.
TEST_F(WindowPicture, FormulaIsGreenInTheGapOfTheFirstSolutionLine) {
    const QImage shot = Shot();
    int green = 0;
    for (int y = 440; y < 480; ++y) {
        for (int x = Form().Label14->geometry().right() + 1; x < Form().Label28->x(); ++x) {
            green += IsFormulaGreen(shot.pixel(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 60);
}

// Labels are drawn over the picture: their text colour shows in their area, and where
// there is no text the picture shows through unchanged.
TEST_F(WindowPicture, LabelsAreDrawnOverThePicture) {
    const QImage shot = Shot();
    const QImage picture = BackgroundAsWindowDrawsIt();
    struct Case {
        const TLabel* label;
        QRgb colour;
    };
    for (const Case& c : {Case{Form().Label1, qRgb(0, 128, 0)}, Case{Form().Label24, qRgb(255, 255, 0)},
                          Case{Form().Label32, qRgb(0, 255, 0)}, Case{Form().Label14, qRgb(0, 128, 0)}}) {
        const QRect area = c.label->geometry();
        int text = 0;
        int picturePixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                text += ChannelDistance(shot.pixel(x, y), c.colour) <= 24 ? 1 : 0;
                picturePixels += shot.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
            }
        }
        const int pixels = area.width() * area.height();
        EXPECT_GT(text, pixels / 40) << c.label->objectName().toStdString();
        EXPECT_GT(picturePixels, pixels / 2) << c.label->objectName().toStdString();
    }
}

// The picture covers exactly 797 x 600 of the client area, stretched by whole pixels
// (compared where no control covers it), and the window's colour shows beyond it.
TEST_F(WindowPicture, PictureIsStretchedTo797By600) {
    const QImage shot = Shot();
    const QImage picture = BackgroundAsWindowDrawsIt();
    EXPECT_EQ(Form().Image1->geometry(), QRect(0, 0, 797, 600));
    for (int y = 38; y <= 46; ++y) {
        for (int x = 0; x < 797; ++x) {
            ASSERT_EQ(shot.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
        }
    }
    const QRgb face = Form().viewport()->palette().color(QPalette::Button).rgb();
    for (int x = 797; x < shot.width(); ++x) {
        EXPECT_EQ(shot.pixel(x, 300), face) << x;
    }
    for (int x = 0; x < 797 && shot.height() > 600; x += 50) {
        EXPECT_EQ(shot.pixel(x, 600), face) << x;
    }
}

// A damaged body is found at the picture's first paint; the error box shows libjpeg's
// code, and later paints draw no picture and raise nothing.
TEST_F(WindowPicture, DamagedBodyFailsAtFirstPaintIntoTheErrorBox) {
    TImage& image = *Form().Image1;
    image.Picture.LoadFromMemory(WithUndefinedHuffmanTable(SmallTestJpeg()));
    // The box comes up once the paint pass is over, from the event loop.
    const auto paint = [&image] {
        image.repaint();
        QCoreApplication::processEvents();
    };
    const ShownBox box = CaptureErrorBox(paint);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text.toStdString(), "JPEG error #" + std::to_string(JERR_NO_HUFF_TABLE) + ".");
    const ShownBox again = CaptureErrorBox(paint);
    EXPECT_FALSE(again.shown);
    const QRgb face = Form().Client()->palette().color(QPalette::Button).rgb();
    EXPECT_EQ(Shot().pixel(400, 590), face);
}

// A picture whose header cannot be read stops the window from being created.
TEST(WindowPictureHeader, UnreadableHeaderStopsTheWindow) {
    QByteArray broken = SmallTestJpeg();
    broken[1] = '\0';
    const qsizetype windows = QApplication::topLevelWidgets().size();
    std::string message;
    try {
        TForm1 form(TForm1::ScreenPixelsPerInch(), broken);
    } catch (const Exception& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, "JPEG error #" + std::to_string(JERR_NO_SOI));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}


TEST_F(WindowPicture, WindowAndApplicationCarryTheirIcons) {
    std::set<int> windowSizes;
    for (const QSize& size : Form().windowIcon().availableSizes()) windowSizes.insert(size.width());
    EXPECT_TRUE(windowSizes.contains(16));
    EXPECT_FALSE(windowSizes.contains(512));
    EXPECT_EQ(Form().windowIcon().pixmap(512, 512).size(), QSize(512, 512));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(kDesktopFileName));
}
