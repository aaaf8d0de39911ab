// The embedded files are stored uncompressed and read in place, with no copy.
#include <gtest/gtest.h>

#include <QResource>

#include "embedded_assets.h"

namespace {

TEST(EmbeddedAssets, AreStoredUncompressed) {
    for (const char* path : {":/assets/background.jpg", ":/assets/window.ico", ":/assets/application.ico"}) {
        const QResource resource(QString::fromLatin1(path));
        ASSERT_TRUE(resource.isValid()) << path;
        // A compressed resource would have to be unpacked into a new buffer, so reading in place
        // depends on this.
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << path;
        EXPECT_GT(resource.size(), 0) << path;
    }
}

TEST(EmbeddedAssets, PictureIsReadInPlace) {
    const QResource resource(QStringLiteral(":/assets/background.jpg"));
    const QByteArray picture = BackgroundPictureData();
    // Comparing addresses, not bytes, is the point: a copy would hold the same content elsewhere
    // and pass a comparison of contents.
    EXPECT_EQ(static_cast<const void*>(picture.constData()), static_cast<const void*>(resource.data()));
    EXPECT_EQ(picture.size(), resource.size());
}

}  // namespace
