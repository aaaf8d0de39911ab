#pragma once
#include <QImage>
#include <QList>
#include <QRgb>

// The window icon at `size` pixels, ARGB: a glossy black flat-panel monitor on a silver
// stand, its screen blue with a light swirl. The 16-pixel image is drawn on whole pixels.
QImage PaintWindowIcon(int size);

// The sizes of the window icon's images, largest first.
inline const QList<int> kWindowIconSizes{512, 256, 128, 48, 32, 16};

// The 16 colours of the application icon.
QList<QRgb> ApplicationIconPalette();

// The application icon's drawing at `size` pixels in full colour with alpha: an orange
// banded planet with a satellite on its orbit, laid out on 32 units. 1 to 1024 pixels.
QImage PaintApplicationIconArt(int size);

// The application icon, 32 x 32 on the 16 colours of ApplicationIconPalette() and
// transparency: PaintApplicationIconArt(32), each opaque pixel on its nearest colour.
QImage PaintApplicationIcon();

// The sizes of the application icon in the desktop's icon theme (hicolor), smallest first.
inline const QList<int> kThemeIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
