/*
 * Holds compressed JPEG bytes and one cached QImage: Draw asks Bitmap for the target's size, and
 * Bitmap decodes data_ again only when the cached size differs.
 */
#include "TJPEGImage.h"

#include <QPainter>

#include "bitmap_image.h"

namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

}  // namespace

void TJPEGImage::LoadFromMemory(const QByteArray& data) {
    // Parsed before any member changes, so a throw leaves the old picture whole.
    const JpegHeader header = ReadJpegHeader(Bytes(data));
    data_ = data;
    header_ = header;
    bitmap_ = QImage();
    broken_ = false;
}

const QImage& TJPEGImage::Bitmap(QSize size) {
    const QSize own(header_.width, header_.height);
    if (size.isEmpty()) {
        size = own;
    }
    if (broken_ || data_.isEmpty() || bitmap_.size() == size) {
        return bitmap_;
    }
    // Drops the old pixels before decoding, so this object does not hold two bitmaps at once.
    bitmap_ = QImage();
    try {
        bitmap_ = ImageOf(DecodeJpegStretched(Bytes(data_), size.width(), size.height(), kOrder));
    } catch (...) {
        broken_ = true;
        throw;
    }
    return bitmap_;
}

void TJPEGImage::Draw(QPainter& painter, const QRect& target) {
    if (target.isEmpty()) {
        return;
    }
    const QImage& bitmap = Bitmap(target.size());
    if (!bitmap.isNull()) {
        painter.drawImage(target.topLeft(), bitmap);
    }
}
