#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

// One image of an icon file and how it is stored there.
struct IcoImage {
    enum class Storage {
        Png,       // the PNG file itself (32-bit with alpha)
        Bitmap32,  // 32-bit BGRA bitmap with alpha, plus the 1-bit AND mask
        Bitmap4,   // 4-bit bitmap on a 16-colour palette, plus the 1-bit AND mask
    };
    QImage image;
    Storage storage = Storage::Bitmap32;
    QList<QRgb> palette;  // Bitmap4 only: the 16 colours; pixels take the nearest one
};

// Writes an icon file: the directory, then every image in the given order. A pixel whose
// alpha is below 128 is transparent in the AND mask (Bitmap4 has no other transparency).
QByteArray EncodeIco(const QList<IcoImage>& images);

// Index of the colour of `palette` nearest to `colour` (squared RGB distance).
int NearestPaletteIndex(const QList<QRgb>& palette, QRgb colour);
