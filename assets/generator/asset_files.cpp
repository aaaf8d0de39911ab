/*
 * Produces the finished asset files as byte arrays in memory, each by painting a picture and
 * handing it straight to an encoder. The functions share no state and can be called in any order;
 * storing the bytes is left to the caller.
 */
#include "asset_files.h"

#include <QBuffer>
#include <cstring>

#include "background_scene.h"
#include "exif_segment.h"
#include "ico_writer.h"
#include "icons.h"
#include "jpeg_writer.h"

QByteArray BackgroundJpeg(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Bitmap24 bitmap = Bitmap24::Allocate(rgb.width(), rgb.height(), ChannelOrder::Rgb);
    // Copied row by row because QImage pads each scan line to a multiple of 4 bytes: 799 pixels
    // are 2397 bytes of colour in a 2400-byte line.
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(bitmap.Row(y), rgb.constScanLine(y), 3 * static_cast<std::size_t>(rgb.width()));
    }
    const QByteArray exif = ExifSegment96Dpi();
    const std::vector<std::uint8_t> jpeg = EncodeBaselineJpeg(
        bitmap, kBackgroundQuality,
        {reinterpret_cast<const std::uint8_t*>(exif.constData()), static_cast<std::size_t>(exif.size())});
    return QByteArray(reinterpret_cast<const char*>(jpeg.data()), static_cast<qsizetype>(jpeg.size()));
}

QByteArray BackgroundPictureFile() { return BackgroundJpeg(PaintBackgroundScene()); }

QByteArray WindowIconFile() {
    QList<IcoImage> images;
    for (int size : kWindowIconSizes) {
        // As a 32-bit bitmap the 256-pixel image alone would take 262144 bytes of colour.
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
