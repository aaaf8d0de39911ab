#include "ico_icon_engine.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kPngSignatureBytes = 8;

unsigned Byte(const QByteArray& d, qsizetype i) { return i < d.size() ? static_cast<unsigned char>(d[i]) : 0U; }
unsigned LittleWord(const QByteArray& d, qsizetype i) { return Byte(d, i) | Byte(d, i + 1) << 8; }
unsigned LittleLong(const QByteArray& d, qsizetype i) { return LittleWord(d, i) | LittleWord(d, i + 2) << 16; }
unsigned BigLong(const QByteArray& d, qsizetype i) {
    return Byte(d, i) << 24 | Byte(d, i + 1) << 16 | Byte(d, i + 2) << 8 | Byte(d, i + 3);
}

// The size of image `entry` of the ICO directory: its width and height bytes (0 for
// 256), or for a PNG image the width and height of its IHDR chunk (at 16 and 20),
// which also hold sizes above 256.
QSize EntrySize(const QByteArray& data, int entry) {
    const qsizetype at = 6 + 16 * qsizetype{entry};
    const qsizetype offset = LittleLong(data, at + 12);
    if (data.mid(offset, kPngSignatureBytes) == QByteArray(kPngSignature, kPngSignatureBytes)) {
        return {static_cast<int>(BigLong(data, offset + 16)), static_cast<int>(BigLong(data, offset + 20))};
    }
    const auto side = [](unsigned byte) { return byte == 0 ? 256 : static_cast<int>(byte); };
    return {side(Byte(data, at)), side(Byte(data, at + 1))};
}

}  // namespace

IcoIconEngine::IcoIconEngine(const QByteArray& data, int largestOffered) : data_(data), largestOffered_(largestOffered) {
    const bool isIco = LittleWord(data, 0) == 0 && LittleWord(data, 2) == 1;
    const int count = isIco ? static_cast<int>(LittleWord(data, 4)) : 0;
    for (int i = 0; i < count; ++i) images_.append({i, EntrySize(data, i), {}});
}

QList<QSize> IcoIconEngine::ImageSizes() const {
    QList<QSize> sizes;
    for (const Image& image : images_) sizes.append(image.size);
    return sizes;
}

QList<QSize> IcoIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Image& image : images_)
        if (image.size.width() <= largestOffered_ && image.size.height() <= largestOffered_) sizes.append(image.size);
    return sizes;
}

IcoIconEngine::Image* IcoIconEngine::BestFor(const QSize& size) {
    Image* best = nullptr;
    const auto area = [](QSize s) { return qint64{s.width()} * s.height(); };
    for (Image& image : images_) {
        const bool fits = image.size.width() >= size.width() && image.size.height() >= size.height();
        const bool bestFits = best != nullptr && best->size.width() >= size.width() && best->size.height() >= size.height();
        if (best == nullptr || (fits && (!bestFits || area(image.size) < area(best->size))) ||
            (!fits && !bestFits && area(image.size) > area(best->size)))
            best = &image;
    }
    return best;
}

const QPixmap& IcoIconEngine::Decoded(Image& image) {
    if (image.pixmap.isNull()) {
        QBuffer buffer(&data_);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        QImage decoded;
        if (reader.jumpToImage(image.index) && reader.read(&decoded)) {
            // Straight alpha is what the window system's icon property takes, so
            // handing the image on converts nothing.
            image.pixmap =
                QPixmap::fromImage(decoded.convertToFormat(QImage::Format_ARGB32), Qt::NoFormatConversion);
        }
    }
    return image.pixmap;
}

QSize IcoIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const Image* best = BestFor(size);
    if (best == nullptr) return {};
    return best->size.width() <= size.width() && best->size.height() <= size.height()
               ? best->size
               : best->size.scaled(size, Qt::KeepAspectRatio);
}

QPixmap IcoIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    Image* best = BestFor(size);
    if (best == nullptr) return {};
    const QPixmap& decoded = Decoded(*best);
    const QSize fitted = actualSize(size, mode, state);
    if (decoded.isNull() || decoded.size() == fitted) return decoded;
    return decoded.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void IcoIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const QPixmap drawn = pixmap(rect.size(), mode, state);
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - drawn.width()) / 2, (rect.height() - drawn.height()) / 2),
                              drawn.size()),
                        drawn);
}

QIconEngine* IcoIconEngine::clone() const { return new IcoIconEngine(*this); }

QString IcoIconEngine::key() const { return QStringLiteral("IcoIconEngine"); }

bool IcoIconEngine::isNull() { return images_.isEmpty(); }
