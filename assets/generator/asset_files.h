#pragma once
// The asset files as make-assets writes them.
#include <QByteArray>
#include <QImage>
#include <QString>

// The JPEG quality of the background picture.
constexpr int kBackgroundQuality = 88;

// `image` written as the background picture is stored: a baseline JPEG of
// kBackgroundQuality with JFIF and Exif (EncodeBaselineJpeg).
QByteArray BackgroundJpeg(const QImage& image);
// The background picture: PaintBackgroundScene() as BackgroundJpeg writes it.
QByteArray BackgroundPictureFile();
// The window icon: 512 and 256 pixels as PNG, 128, 48, 32 and 16 as 32-bit bitmaps.
QByteArray WindowIconFile();
// The application icon: one 32 x 32 image of 16 colours (4-bit bitmap).
QByteArray ApplicationIconFile();
// The theme icon of `size` pixels (one of kThemeIconSizes) as PNG: the application
// icon's drawing in full colour with alpha, at 32 pixels too.
QByteArray ThemeIconPng(int size);
// The file name of that theme icon under assets/.
QString ThemeIconFileName(int size);
