#include <QPainter>
#include <QPainterPath>

#include "icons.h"
#include "ico_writer.h"

QList<QRgb> ApplicationIconPalette() {
    return {qRgb(0, 0, 0),       qRgb(72, 24, 10),    qRgb(136, 52, 16),   qRgb(196, 84, 24),
            qRgb(240, 132, 40),  qRgb(255, 186, 96),  qRgb(255, 236, 176), qRgb(255, 255, 255),
            qRgb(20, 28, 80),    qRgb(56, 104, 210),  qRgb(150, 200, 255), qRgb(96, 96, 104),
            qRgb(184, 184, 192), qRgb(255, 220, 0),   qRgb(170, 30, 20),   qRgb(40, 12, 20)};
}

QImage PaintApplicationIconArt(int size) {
    QImage art(size, size, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The drawing is laid out on a 32-unit square.
    p.scale(size / 32.0, size / 32.0);

    // The planet, banded, lit from the upper left.
    const QRectF disc(5, 6, 22, 22);
    QPainterPath planet;
    planet.addEllipse(disc);
    p.save();
    p.setClipPath(planet);
    const QColor bands[] = {QColor(196, 84, 24), QColor(240, 132, 40), QColor(255, 186, 96),
                            QColor(240, 132, 40), QColor(136, 52, 16), QColor(240, 132, 40),
                            QColor(196, 84, 24)};
    for (int i = 0; i < 7; ++i) {
        p.fillRect(QRectF(0, 6 + i * 22.0 / 7, 32, 22.0 / 7 + 0.5), bands[i]);
    }
    // The night side on the lower right.
    QPainterPath night;
    night.addEllipse(QRectF(13, 11, 24, 24));
    p.fillPath(night, QColor(72, 24, 10, 220));
    p.restore();

    // The orbit in front of the planet, and the satellite on it.
    p.setPen(QPen(QColor(150, 200, 255), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(1, 14, 30, 10), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(24.5, 19.5, 4, 4));
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QPointF(5, 4), 1.6, 1.6);
    p.end();
    return art;
}

QImage PaintApplicationIcon() {
    const QImage art = PaintApplicationIconArt(32);
    // Down to the 16 colours: each opaque pixel takes its nearest palette colour.
    const QList<QRgb> palette = ApplicationIconPalette();
    QImage icon(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = art.pixel(x, y);
            icon.setPixel(x, y, qAlpha(c) < 128 ? qRgba(0, 0, 0, 0) : palette[NearestPaletteIndex(palette, c)]);
        }
    }
    return icon;
}
