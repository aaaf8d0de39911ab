// Reading the icon files without Qt's image plugins: every image of both files comes
// out as Qt's ICO reader gives it, and damaged files give nothing rather than garbage.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

#include "ico_file.h"

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every image of the file as Qt's ICO plugin reads it, in straight alpha.
QList<QImage> ReadByQt(const QString& path) {
    QList<QImage> images;
    QImageReader reader(path, "ico");
    for (QImage image; reader.read(&image);) {
        images.append(image.convertToFormat(QImage::Format_ARGB32));
        if (!reader.jumpToNextImage()) break;
    }
    return images;
}

class IcoFile : public ::testing::TestWithParam<const char*> {};

TEST_P(IcoFile, ReadsEveryImageAsQtsIcoReaderDoes) {
    const QString path = QString::fromLatin1(GetParam());
    const QByteArray data = FileBytes(path);
    const QList<QImage> expected = ReadByQt(path);
    ASSERT_FALSE(expected.isEmpty());
    const QList<QSize> sizes = IcoImageSizes(data);
    ASSERT_EQ(sizes.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sizes[i], expected[i].size());
        const QImage ours = ReadIcoImage(data, i);
        EXPECT_EQ(ours.format(), QImage::Format_ARGB32);
        EXPECT_EQ(ours, expected[i]);
    }
    EXPECT_TRUE(ReadIcoImage(data, static_cast<int>(expected.size())).isNull());
}

INSTANTIATE_TEST_SUITE_P(EmbeddedIcons, IcoFile,
                         testing::Values(":/assets/window.ico", ":/assets/application.ico"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("WindowIcon") : std::string("ApplicationIcon");
                         });

// A file cut inside an image's pixels, an entry pointing past the end, and bytes that
// are no ICO file: no image, no size, no read beyond the data.
TEST(IcoFileDamage, GivesNoImageForCutOrForeignData) {
    const QByteArray whole = FileBytes(QStringLiteral(":/assets/window.ico"));
    const int last = static_cast<int>(IcoImageSizes(whole).size()) - 1;
    ASSERT_GE(last, 0);
    EXPECT_TRUE(ReadIcoImage(whole.left(whole.size() - 100), last).isNull());

    QByteArray farOffset = whole;
    farOffset[6 + 16 * last + 15] = static_cast<char>(0x7F);
    EXPECT_TRUE(ReadIcoImage(farOffset, last).isNull());

    const QByteArray foreign("GIF89a not an icon at all");
    EXPECT_TRUE(IcoImageSizes(foreign).isEmpty());
    EXPECT_TRUE(ReadIcoImage(foreign, 0).isNull());
    EXPECT_TRUE(IcoImageSizes(QByteArray()).isEmpty());
}

// A directory that runs past the end of the file, as one that claims more entries
// than there are: no sizes made up for entries that are not there, no images.
TEST(IcoFileDamage, GivesNothingForADirectoryCutShort) {
    const QByteArray whole = FileBytes(QStringLiteral(":/assets/application.ico"));
    ASSERT_EQ(IcoImageSizes(whole), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(IcoImageSizes(whole.left(6 + 16)), QList<QSize>{QSize(32, 32)});
    EXPECT_TRUE(IcoImageSizes(whole.left(6 + 15)).isEmpty());

    QByteArray claimsMore = whole;
    claimsMore[4] = static_cast<char>(0xFF);
    claimsMore[5] = static_cast<char>(0xFF);
    EXPECT_TRUE(IcoImageSizes(claimsMore).isEmpty());
    EXPECT_TRUE(ReadIcoImage(claimsMore, 0).isNull());
}

}  // namespace
