/*
 * Gives a QImage the pixels of a 24-bit bitmap by moving the bitmap to the heap, where the image's
 * cleanup function deletes it.
 */
#include "bitmap_image.h"

#include <utility>

namespace {

void FreeBitmap(void* bitmap) { delete static_cast<Bitmap24*>(bitmap); }

}  // namespace

QImage ImageOf(Bitmap24 bitmap) {
    if (bitmap.IsNull()) {
        return {};
    }
    auto* owned = new Bitmap24(std::move(bitmap));
    QImage image(owned->Bits(), owned->Width(), owned->Height(), static_cast<qsizetype>(owned->BytesPerLine()),
                 owned->Order() == ChannelOrder::Rgb ? QImage::Format_RGB888 : QImage::Format_BGR888, FreeBitmap,
                 owned);
    // A null image took no ownership, so the bitmap is freed here.
    if (image.isNull()) {
        delete owned;
    }
    return image;
}
