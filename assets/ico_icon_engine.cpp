/*
 * Serves icon requests from the bytes of an ICO file. The constructor notes only each image's
 * index and size; a request then picks the best entry, decodes it and shrinks it if needed.
 * Painting takes the same path through pixmap(), and since no result is kept, each call decodes
 * again.
 */
#include "ico_icon_engine.h"

#include <QPainter>

#include "ico_file.h"

IcoIconEngine::IcoIconEngine(const QByteArray& data, int largestOffered) : data_(data), largestOffered_(largestOffered) {
    const QList<QSize> sizes = IcoImageSizes(data);
    // Damaged entries stay listed too, so the index matches the file's directory.
    for (int i = 0; i < sizes.size(); ++i) images_.append({i, sizes[i]});
}

QList<QSize> IcoIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Image& image : images_)
        if (image.size.width() <= largestOffered_ && image.size.height() <= largestOffered_) sizes.append(image.size);
    return sizes;
}

// Any image covering the request beats one that does not. Of 16, 32 and 48, a request for 24 gets
// 32 and one for 64 gets 48. On equal area the earlier image stays; null means there are no
// images.
const IcoIconEngine::Image* IcoIconEngine::BestFor(const QSize& size) const {
    const Image* best = nullptr;
    // 64 bits, because a PNG image states its own size and the product could overflow an int.
    const auto area = [](QSize s) { return qint64{s.width()} * s.height(); };
    for (const Image& image : images_) {
        const bool fits = image.size.width() >= size.width() && image.size.height() >= size.height();
        const bool bestFits = best != nullptr && best->size.width() >= size.width() && best->size.height() >= size.height();
        if (best == nullptr || (fits && (!bestFits || area(image.size) < area(best->size))) ||
            (!fits && !bestFits && area(image.size) > area(best->size)))
            best = &image;
    }
    return best;
}

// Straight alpha is what the window system's icon property takes, so handing the
// image on converts nothing.
QPixmap IcoIconEngine::Decoded(const Image& image) const {
    return QPixmap::fromImage(ReadIcoImage(data_, image.index), Qt::NoFormatConversion);
}

// Works from the noted sizes without decoding. Images are never enlarged: a 48-pixel image gives
// 48 for a request of 64, and 32 for one of 32.
QSize IcoIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const Image* best = BestFor(size);
    if (best == nullptr) return {};
    return best->size.width() <= size.width() && best->size.height() <= size.height()
               ? best->size
               : best->size.scaled(size, Qt::KeepAspectRatio);
}

QPixmap IcoIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const Image* best = BestFor(size);
    if (best == nullptr) return {};
    const QPixmap decoded = Decoded(*best);
    const QSize fitted = actualSize(size, mode, state);
    // An entry that cannot be decoded gives a null pixmap. A matching size is returned untouched,
    // which keeps its pixels exact.
    if (decoded.isNull() || decoded.size() == fitted) return decoded;
    return decoded.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void IcoIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const QPixmap drawn = pixmap(rect.size(), mode, state);
    // Centres the pixmap at its own size: 32 pixels in a rectangle of 48 start 8 in.
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - drawn.width()) / 2, (rect.height() - drawn.height()) / 2),
                              drawn.size()),
                        drawn);
}

// The caller owns the copy, which shares the file's bytes rather than duplicating them.
QIconEngine* IcoIconEngine::clone() const { return new IcoIconEngine(*this); }

QString IcoIconEngine::key() const { return QStringLiteral("IcoIconEngine"); }

// Tells only whether the directory lists images, not whether they can be decoded.
bool IcoIconEngine::isNull() { return images_.isEmpty(); }
