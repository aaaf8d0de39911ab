#pragma once
// An icon over the images of an ICO file, each decoded (by ico_file.h, without
// Qt's image plugins) when a size asks for it and not kept: the window system takes
// a copy of what it shows, and an image is asked for again only when a window's
// icon is set.
#include <QByteArray>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>

class IcoIconEngine : public QIconEngine {
public:
    // Reads the directory of the ICO file `data` (kept, not copied, for as long as
    // the engine lives: it must outlive it). The icon offers the sizes of the images
    // no larger than `largestOffered` on a side; every image serves requests.
    IcoIconEngine(const QByteArray& data, int largestOffered);

    // The image nearest above `size` (else the largest), decoded, in straight
    // alpha (Format_ARGB32), scaled down smoothly when it does not fit `size`. The
    // icon has the one look in every mode and state.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Image {
        int index = 0;  // in the file
        QSize size;
    };

    const Image* BestFor(const QSize& size) const;
    QPixmap Decoded(const Image& image) const;

    QByteArray data_;
    int largestOffered_;
    QList<Image> images_;
};
