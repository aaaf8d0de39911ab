#include "asset_files.h"

#include <QBuffer>

#include "background_scene.h"
#include "exif_segment.h"
#include "ico_writer.h"
#include "icons.h"
#include "jpeg_writer.h"

QByteArray BackgroundPictureFile() {
    return EncodeBaselineJpeg(PaintBackgroundScene(), kBackgroundQuality, ExifSegment96Dpi());
}

QByteArray WindowIconFile() {
    QList<IcoImage> images;
    for (int size : kWindowIconSizes) {
        images.append({PaintWindowIcon(size), size >= 256 ? IcoImage::Storage::Png : IcoImage::Storage::Bitmap32, {}});
    }
    return EncodeIco(images);
}

QByteArray ApplicationIconFile() {
    return EncodeIco({{PaintApplicationIcon(), IcoImage::Storage::Bitmap4, ApplicationIconPalette()}});
}

namespace {

QByteArray Png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

}  // namespace

QByteArray ThemeIconPng(int size) { return Png(PaintApplicationIconArt(size)); }

QString ThemeIconFileName(int size) { return QStringLiteral("theme-icons/application-%1.png").arg(size); }
