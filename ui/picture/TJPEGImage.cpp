#include "TJPEGImage.h"

#include <QPainter>

#include "errors.h"
#include "pixel_stretch.h"

namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

}  // namespace

void TJPEGImage::LoadFromMemory(const QByteArray& data) {
    const JpegHeader header = ReadJpegHeader(Bytes(data));
    data_ = data;
    header_ = header;
    bitmap_ = QImage();
    stretched_ = QImage();
    broken_ = false;
}

const QImage& TJPEGImage::Bitmap() {
    if (!bitmap_.isNull() || broken_ || data_.isEmpty()) {
        return bitmap_;
    }
    QImage image(header_.width, header_.height, QImage::Format_RGB888);
    if (image.isNull()) {
        broken_ = true;
        throw Exception("Out of memory");
    }
    image.fill(Qt::black);
    try {
        DecodeJpegRgb(Bytes(data_), image.bits(), static_cast<std::size_t>(image.bytesPerLine()),
                      image.width(), image.height());
    } catch (...) {
        broken_ = true;
        throw;
    }
    bitmap_ = std::move(image);
    return bitmap_;
}

void TJPEGImage::Draw(QPainter& painter, const QRect& target) {
    const QImage& bitmap = Bitmap();
    if (bitmap.isNull() || target.isEmpty()) {
        return;
    }
    // Only a picture that is widened or stretched in height needs a stretched copy.
    if (DrawColumnRuns(painter, bitmap, target)) {
        return;
    }
    if (stretched_.size() != target.size()) {
        stretched_ = StretchByWholePixels(bitmap, target.size());
    }
    painter.drawImage(target.topLeft(), stretched_);
}
