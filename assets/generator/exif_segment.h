#pragma once
#include <QByteArray>

// The body of an Exif APP1 segment ("Exif\0\0" and a little-endian TIFF structure) with
// one directory: orientation normal, 96 x 96 pixels per inch.
QByteArray ExifSegment96Dpi();
