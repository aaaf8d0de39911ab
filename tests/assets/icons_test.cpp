// The window icon (six sizes with alpha) and the 16-colour application icon, as files
// and as the icons the program loads.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <set>

#include "asset_files.h"
#include "embedded_assets.h"
#include "icons.h"
#include "picture_test_support.h"

namespace {

struct IcoEntry {
    int width;
    int height;
    int colours;
    int bits;
    bool png;
    int headerBits;  // bit count of the bitmap's own header, 0 for PNG
};

int Word(const QByteArray& d, qsizetype i) { return ByteAt(d, i) | ByteAt(d, i + 1) << 8; }
qsizetype Long(const QByteArray& d, qsizetype i) { return Word(d, i) | static_cast<qsizetype>(Word(d, i + 2)) << 16; }

QList<IcoEntry> ReadIcoDirectory(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray d = file.readAll();
    QList<IcoEntry> entries;
    if (d.size() < 6 || Word(d, 0) != 0 || Word(d, 2) != 1) {
        return entries;
    }
    for (int i = 0; i < Word(d, 4); ++i) {
        const qsizetype e = 6 + 16 * i;
        const qsizetype offset = Long(d, e + 12);
        const bool png = d.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
        entries.append({ByteAt(d, e) == 0 ? 256 : ByteAt(d, e), ByteAt(d, e + 1) == 0 ? 256 : ByteAt(d, e + 1),
                        ByteAt(d, e + 2), Word(d, e + 6), png, png ? 0 : Word(d, offset + 14)});
    }
    return entries;
}

}  // namespace

TEST(Icons, WindowIconFileHoldsSixImagesLargeOnesAsPng) {
    const QList<IcoEntry> entries = ReadIcoDirectory(QStringLiteral(":/assets/window.ico"));
    ASSERT_EQ(entries.size(), 6);
    const int sizes[] = {256, 256, 128, 48, 32, 16};  // 512 is written as 0, like 256
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(entries[i].width, sizes[i]);
        EXPECT_EQ(entries[i].bits, 32);
        EXPECT_EQ(entries[i].png, i < 2);
        if (i >= 2) {
            EXPECT_EQ(entries[i].headerBits, 32);
        }
    }
}

// The icon offers a window manager the sizes up to 128 pixels, and answers a request
// for any of the file's six sizes with that very image, undecoded until then.
TEST(Icons, WindowIconOffersTheSmallSizesAndServesAllSixImages) {
    const QIcon icon = WindowIcon();
    std::set<int> sizes;
    for (const QSize& size : icon.availableSizes()) {
        sizes.insert(size.width());
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 128}));
    QImageReader reader(QStringLiteral(":/assets/window.ico"));
    int images = 0;
    for (QImage fromFile; reader.read(&fromFile);) {
        ++images;
        const QImage served = icon.pixmap(fromFile.size()).toImage();
        EXPECT_EQ(served.format(), QImage::Format_ARGB32) << fromFile.width();
        EXPECT_EQ(served, fromFile.convertToFormat(QImage::Format_ARGB32)) << fromFile.width();
        if (!reader.jumpToNextImage()) break;
    }
    EXPECT_EQ(images, 6);
    // A size between two images is the larger one scaled down.
    EXPECT_EQ(icon.pixmap(64, 64).size(), QSize(64, 64));
}

TEST(Icons, WindowIconImagesHaveAlpha) {
    const QIcon icon = WindowIcon();
    for (int size : {16, 512}) {
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, size - 1)), 0) << size;          // transparent beside the foot
        const QRgb screen = image.pixel(size / 4, size * 3 / 10);        // the screen's upper left
        EXPECT_EQ(qAlpha(screen), 255) << size;
        EXPECT_GT(qBlue(screen), qRed(screen) + 60) << size;             // blue
    }
}

TEST(Icons, ApplicationIconIs32By32With16Colours) {
    const QList<IcoEntry> entries = ReadIcoDirectory(QStringLiteral(":/assets/application.ico"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].width, 32);
    EXPECT_EQ(entries[0].height, 32);
    EXPECT_EQ(entries[0].colours, 16);
    EXPECT_EQ(entries[0].headerBits, 4);

    const QImage image = ApplicationIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    std::set<QRgb> colours;
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0) {
                ++transparent;
            } else {
                EXPECT_EQ(qAlpha(c), 255);
                colours.insert(c);
            }
        }
    }
    EXPECT_LE(colours.size(), 16U);
    EXPECT_GE(colours.size(), 6U);
    EXPECT_GT(transparent, 100);
}

// The theme icons beside the program: each committed file is what the generator paints
// now, at its size, with a transparent corner, drawn smooth: edges of partial alpha and
// more colours than the application icon's 16, at 32 pixels as at every other size.
TEST(Icons, ThemeIconFilesAreTheGeneratorsOutputAtEachSize) {
    for (int size : kThemeIconSizes) {
        const QString path = QStringLiteral(ASSET_SOURCE_DIR "/") + ThemeIconFileName(size);
        const QImage committed = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(committed.size(), QSize(size, size)) << qPrintable(path);
        EXPECT_EQ(committed, QImage::fromData(ThemeIconPng(size)).convertToFormat(QImage::Format_ARGB32)) << size;
        EXPECT_EQ(qAlpha(committed.pixel(size - 1, 0)), 0) << size;
        // The planet's lit side, a little left of its centre: opaque orange.
        const QRgb planet = committed.pixel(size * 12 / 32, size * 16 / 32);
        EXPECT_EQ(qAlpha(planet), 255) << size;
        EXPECT_GT(qRed(planet), qBlue(planet) + 100) << size;
        std::set<int> alphas;
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                alphas.insert(qAlpha(committed.pixel(x, y)));
                if (qAlpha(committed.pixel(x, y)) == 255) colours.insert(committed.pixel(x, y));
            }
        }
        EXPECT_GT(alphas.size(), 4U) << size;
        EXPECT_GT(colours.size(), 16U) << size;
    }
}
