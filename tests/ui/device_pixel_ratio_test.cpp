// The window at Qt's device-pixel ratios 1, 2 and 3 in one process: CTest gives
// the process three screens, of 96, 192 and 288 pixels per inch, the window is
// made afresh on each, and what it shows is compared with the window of ratio 1.
// The layout stays that of 96 pixels per inch in logical pixels; the picture and
// the edit boxes' borders become whole squares of device pixels; text and the
// window icon are drawn at the device's resolution; the error box keeps its size.
#include <QAbstractButton>
#include <QImageReader>
#include <QScreen>
#include <QScrollBar>
#include <vector>

#include "TImage.h"
#include "control_fields.h"
#include "form_fixture.h"

namespace {

// The screen of the given device-pixel ratio, or null.
QScreen* ScreenOfRatio(int ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

// Form1 made, shown and active on a screen of the given ratio, laid out for the
// primary screen's 96 pixels per inch; not ready where no screen has the ratio.
class WindowAtRatio {
public:
    explicit WindowAtRatio(int ratio) : ratio_(ratio) {
        App().CreateForm();
        QScreen* screen = ScreenOfRatio(ratio);
        if (screen == nullptr) return;
        Form().setScreen(screen);
        Form().move(screen->geometry().topLeft() + Form().pos());
        App().ShowMainForm(ShowState::Normal);
        Form().activateWindow();
        ready_ = QTest::qWaitForWindowActive(&Form()) && Form().devicePixelRatio() == ratio;
    }
    ~WindowAtRatio() { Form().close(); }
    WindowAtRatio(const WindowAtRatio&) = delete;
    WindowAtRatio& operator=(const WindowAtRatio&) = delete;

    bool Ready() const { return ready_; }
    int Ratio() const { return ratio_; }
    TForm1& Form() const { return *App().Form1(); }

private:
    int ratio_;
    bool ready_ = false;
};

std::vector<QRect> Geometries(const TForm1& form) {
    std::vector<QRect> geometries;
    for (const ControlDescription& row : ControlDescriptions()) geometries.push_back(ControlOf(form, row)->geometry());
    return geometries;
}

// What a control of a fresh window at ratio shows, in device pixels; a null
// image when the window did not come up.
template <class Control>
QImage Drawn(int ratio, Control* Form1Controls::*control) {
    const WindowAtRatio window(ratio);
    if (!window.Ready()) return {};
    return (window.Form().*control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of `device` within `area` (logical pixels) that differ from the
// pixel of `logical` that they stand for at `ratio`.
int PixelsNotFromTheirLayoutPixel(const QImage& device, const QImage& logical, int ratio, const QRect& area) {
    int differing = 0;
    for (int y = area.top() * ratio; y < (area.bottom() + 1) * ratio; ++y)
        for (int x = area.left() * ratio; x < (area.right() + 1) * ratio; ++x)
            differing += device.pixel(x, y) != logical.pixel(x / ratio, y / ratio) ? 1 : 0;
    return differing;
}

constexpr int kRatios[] = {2, 3};

class DevicePixelRatio : public ::testing::Test {
protected:
    void SetUp() override {
        for (const int ratio : {1, 2, 3})
            if (ScreenOfRatio(ratio) == nullptr) GTEST_SKIP() << "CTest runs these on screens of ratio 1, 2 and 3";
    }
};

TEST_F(DevicePixelRatio, EveryControlKeepsItsLogicalGeometryInAWindowOfTheSameOuterSize) {
    std::vector<QRect> atOne;
    {
        const WindowAtRatio window(1);
        ASSERT_TRUE(window.Ready());
        atOne = Geometries(window.Form());
    }
    for (const int ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const WindowAtRatio window(ratio);
        ASSERT_TRUE(window.Ready());
        EXPECT_EQ(window.Form().devicePixelRatioF(), ratio);
        EXPECT_EQ(Geometries(window.Form()), atOne);
        EXPECT_EQ(window.Form().frameGeometry().size(), QSize(807, 628));
        EXPECT_FALSE(window.Form().horizontalScrollBar()->isVisible());
        EXPECT_FALSE(window.Form().verticalScrollBar()->isVisible());
    }
}

// Whole-pixel stretching: every device pixel of the picture is the pixel of the
// 797 x 600 picture under it, with no smoothing between them.
TEST_F(DevicePixelRatio, PictureShowsEachLayoutPixelAsASquareOfDevicePixels) {
    const QImage atOne = Drawn(1, &Form1Controls::Image1);
    ASSERT_EQ(atOne.size(), QSize(797, 600));
    for (const int ratio : kRatios) {
        const QImage device = Drawn(ratio, &Form1Controls::Image1);
        ASSERT_EQ(device.size(), atOne.size() * ratio) << ratio;
        EXPECT_EQ(PixelsNotFromTheirLayoutPixel(device, atOne, ratio, atOne.rect()), 0) << ratio;
    }
}

// The sunken border stays two layout pixels wide, each a square of device pixels
// in the colours of ratio 1.
TEST_F(DevicePixelRatio, EditBoxBorderKeepsItsTwoLayoutPixels) {
    const QImage atOne = Drawn(1, &Form1Controls::Edit3);
    ASSERT_FALSE(atOne.isNull());
    const QRect box = atOne.rect();
    const QRect rings[] = {{0, 0, box.width(), 2},
                           {0, box.height() - 2, box.width(), 2},
                           {0, 0, 2, box.height()},
                           {box.width() - 2, 0, 2, box.height()}};
    for (const int ratio : kRatios) {
        const QImage device = Drawn(ratio, &Form1Controls::Edit3);
        ASSERT_EQ(device.size(), atOne.size() * ratio) << ratio;
        for (const QRect& ring : rings) EXPECT_EQ(PixelsNotFromTheirLayoutPixel(device, atOne, ratio, ring), 0) << ratio;
    }
}

// Text is drawn at the device's resolution, not enlarged from ratio 1: within the
// squares of device pixels that stand for one layout pixel, its edges differ.
TEST_F(DevicePixelRatio, TextIsDrawnAtTheDevicesResolution) {
    for (const int ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const QImage title = Drawn(ratio, &Form1Controls::Label1);
        ASSERT_FALSE(title.isNull());
        int mixedSquares = 0;
        for (int y = 0; y + ratio <= title.height(); y += ratio)
            for (int x = 0; x + ratio <= title.width(); x += ratio)
                mixedSquares += title.pixel(x, y) != title.pixel(x + ratio - 1, y + ratio - 1) ? 1 : 0;
        EXPECT_GT(mixedSquares, 500);
    }
}

// The window manager gets the window icon's own larger images, not the small
// ones enlarged: the 16-pixel title-bar icon at ratio 2 and 3 is the 32- and
// 48-pixel image of the icon file.
TEST_F(DevicePixelRatio, WindowIconOffersItsImageOfTheDeviceSize) {
    std::vector<QImage> images;
    QImageReader reader(QStringLiteral(":/assets/window.ico"));
    for (QImage image; reader.read(&image);) {
        images.push_back(image.convertToFormat(QImage::Format_ARGB32));
        if (!reader.jumpToNextImage()) break;
    }
    for (const int ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const WindowAtRatio window(ratio);
        ASSERT_TRUE(window.Ready());
        const QImage shown =
            window.Form().windowIcon().pixmap(QSize(16, 16), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), QSize(16 * ratio, 16 * ratio));
        bool fromFile = false;
        for (const QImage& image : images) fromFile = fromFile || image == shown;
        EXPECT_TRUE(fromFile);
    }
}

// The error box keeps its logical size at every ratio (its text is not wrapped
// otherwise, nor its button moved). Qt's stop icon has no image larger than 32
// pixels, which is enlarged by whole pixels.
TEST_F(DevicePixelRatio, ErrorBoxKeepsItsLogicalSize) {
    const auto boxSize = [](const WindowAtRatio& window) {
        QSize size;
        const ShownBox box = CaptureErrorBox(
            [&window] {
                QPushButton* button = window.Form().Button1;
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            },
            [&size](QMessageBox& shown) { size = shown.size(); });
        EXPECT_TRUE(box.shown);
        return size;
    };
    QSize atOne;
    {
        const WindowAtRatio window(1);
        ASSERT_TRUE(window.Ready());
        atOne = boxSize(window);
    }
    ASSERT_FALSE(atOne.isEmpty());
    for (const int ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const WindowAtRatio window(ratio);
        ASSERT_TRUE(window.Ready());
        EXPECT_EQ(boxSize(window), atOne);
    }
}

}  // namespace
