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

QByteArray ApplicationIconPng() {
    // Palette image: the 16 colours and, last, the transparent entry.
    const QImage art = PaintApplicationIcon();
    QList<QRgb> table = ApplicationIconPalette();
    table.append(qRgba(0, 0, 0, 0));
    QImage indexed(art.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb c = art.pixel(x, y);
            indexed.setPixel(x, y, qAlpha(c) < 128 ? 16 : static_cast<uint>(NearestPaletteIndex(ApplicationIconPalette(), c)));
        }
    }
    return Png(indexed);
}

QByteArray ThemeIconPng(int size) { return size == 32 ? ApplicationIconPng() : Png(PaintApplicationIconArt(size)); }

QString ThemeIconFileName(int size) { return QStringLiteral("theme-icons/application-%1.png").arg(size); }
