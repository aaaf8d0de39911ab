#pragma once
// A JPEG picture: its data is taken in with only the header read; the whole picture is
// decoded at its first draw, stretched to the size it is drawn at as it is decoded, and
// kept at that size for every later draw.
#include <QByteArray>
#include <QImage>
#include <QRect>

#include "jpeg_decoder.h"

class QPainter;

class TJPEGImage {
public:
    // Takes in `data` and reads its header. Throws Exception("JPEG error #<n>") when
    // libjpeg cannot read the header; the picture then stays as it was.
    void LoadFromMemory(const QByteArray& data);

    bool Empty() const { return data_.isEmpty(); }
    int Width() const { return header_.width; }
    int Height() const { return header_.height; }
    bool Grayscale() const { return header_.grayscale; }
    bool ProgressiveEncoding() const { return header_.progressive; }

    // The picture is held as a 24-bit bitmap, bytes of red, green and blue: three
    // quarters of the memory of the window's 32-bit pixels. Drawing widens each row
    // of it as it goes into the window, with no 32-bit copy of the whole picture.
    static constexpr QImage::Format kFormat = QImage::Format_RGB888;
    static constexpr ChannelOrder kOrder = ChannelOrder::Rgb;

    // The picture stretched by whole pixels to `size` (its own size when empty), in
    // kFormat. It is decoded at the first call and held; only a call for another size
    // decodes again. Throws Exception("JPEG error #<n>") when the body is damaged; after
    // such a failure the picture is broken: later calls return a null image without
    // decoding again.
    const QImage& Bitmap(QSize size = {});

    // Draws the whole picture into `target`, opaque, stretched by whole pixels (no
    // smoothing). Decodes at the first draw and throws as Bitmap() does; an empty or
    // broken picture draws nothing.
    void Draw(QPainter& painter, const QRect& target);

private:
    QByteArray data_;
    JpegHeader header_;
    QImage bitmap_;
    bool broken_ = false;
};
