#pragma once
// A 24-bit bitmap in memory of its own: rows top to bottom, 3 bytes a pixel in
// the channel order it was made with, each row padded to a multiple of 4 bytes.
// That is the row layout of a 24-bit Windows DIB (blue, green, red, drawn with a
// negative height) and of a QImage of Format_RGB888 (red, green, blue), so either
// front end draws it without converting it.
#include <cstddef>
#include <cstdint>
#include <memory>

enum class ChannelOrder {
    Rgb,  // red, green, blue
    Bgr,  // blue, green, red
};

class Bitmap24 {
public:
    // The null bitmap: no pixels.
    Bitmap24() = default;

    // `width` x `height` pixels (both at least 1) of undefined colour; the null bitmap
    // when the memory cannot be had.
    static Bitmap24 Allocate(int width, int height, ChannelOrder order);

    bool IsNull() const { return bits_ == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    ChannelOrder Order() const { return order_; }
    // Bytes from one row to the next: 3 x Width() rounded up to a multiple of 4.
    std::size_t BytesPerLine() const { return bytesPerLine_; }
    std::size_t SizeInBytes() const { return bytesPerLine_ * static_cast<std::size_t>(height_); }

    // Row `y`, 0 to Height() - 1.
    std::uint8_t* Row(int y) { return bits_.get() + bytesPerLine_ * static_cast<std::size_t>(y); }
    const std::uint8_t* Row(int y) const { return bits_.get() + bytesPerLine_ * static_cast<std::size_t>(y); }
    std::uint8_t* Bits() { return bits_.get(); }
    const std::uint8_t* Bits() const { return bits_.get(); }

    // Red, green and blue of pixel (x, y) as 0xRRGGBB, whatever the channel order.
    std::uint32_t Pixel(int x, int y) const;
    // Sets pixel (x, y) to 0xRRGGBB.
    void SetPixel(int x, int y, std::uint32_t rgb);

private:
    int width_ = 0;
    int height_ = 0;
    ChannelOrder order_ = ChannelOrder::Rgb;
    std::size_t bytesPerLine_ = 0;
    std::unique_ptr<std::uint8_t[]> bits_;
};
