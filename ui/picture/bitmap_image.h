#pragma once
// A plain 24-bit bitmap handed to a QImage, without a copy.
#include <QImage>

#include "bitmap24.h"

// A QImage that takes over the pixels of `bitmap` (Format_RGB888 for the
// red-green-blue order, Format_BGR888 for the other) and frees them with its last
// copy; a null image for the null bitmap.
QImage ImageOf(Bitmap24 bitmap);
