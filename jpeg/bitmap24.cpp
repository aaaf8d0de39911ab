/*
 * Makes padded 24-bit bitmaps and reads or writes single pixels in them, translating between
 * 0xRRGGBB values and the stored byte order.
 */
#include "bitmap24.h"

#include <new>

Bitmap24 Bitmap24::Allocate(int width, int height, ChannelOrder order) {
    Bitmap24 bitmap;
    if (width < 1 || height < 1) {
        return bitmap;
    }
    // Adding 3 and clearing the two low bits rounds up to a multiple of 4: width 5 gives 15 + 3 =
    // 18, then 16, while width 4 stays at 12.
    const std::size_t bytesPerLine = (3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    bitmap.bits_.reset(new (std::nothrow) std::uint8_t[bytesPerLine * static_cast<std::size_t>(height)]);
    // The sizes are set only once the memory is there, so a failed allocation returns the same 0 x
    // 0 null bitmap as a bad size.
    if (bitmap.bits_ != nullptr) {
        bitmap.width_ = width;
        bitmap.height_ = height;
        bitmap.order_ = order;
        bitmap.bytesPerLine_ = bytesPerLine;
    }
    return bitmap;
}

std::uint32_t Bitmap24::Pixel(int x, int y) const {
    const std::uint8_t* p = Row(y) + 3 * static_cast<std::size_t>(x);
    const std::uint32_t first = p[0], second = p[1], third = p[2];
    return order_ == ChannelOrder::Rgb ? first << 16 | second << 8 | third : third << 16 | second << 8 | first;
}

void Bitmap24::SetPixel(int x, int y, std::uint32_t rgb) {
    std::uint8_t* p = Row(y) + 3 * static_cast<std::size_t>(x);
    const auto red = static_cast<std::uint8_t>(rgb >> 16), green = static_cast<std::uint8_t>(rgb >> 8),
               blue = static_cast<std::uint8_t>(rgb);
    p[0] = order_ == ChannelOrder::Rgb ? red : blue;
    p[1] = green;
    p[2] = order_ == ChannelOrder::Rgb ? blue : red;
}
