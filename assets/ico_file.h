#pragma once
// The images of an ICO file, read without Qt's image plugins: bitmap images of 1, 4,
// 8, 24 or 32 bits per pixel and PNG images.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// The size of each image of the ICO file `data`, in file order: the directory's
// width and height (0 meaning 256), or a PNG image's own, which may be larger. Empty
// when `data` is not an ICO file or its directory runs past its end.
QList<QSize> IcoImageSizes(const QByteArray& data);

// Image `index` of the ICO file `data` as Format_ARGB32, with the values Qt's ICO
// reader gives it: a 32-bit bitmap takes its alpha from its pixels, any other from its
// mask, and the colours are those that survive premultiplying by that alpha. A null
// image when the entry is missing or damaged.
QImage ReadIcoImage(const QByteArray& data, int index);
