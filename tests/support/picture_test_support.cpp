/*
 * Walks JPEG marker segments, decodes or draws the embedded background picture, and measures
 * colours for the picture tests. FindSegment steps from marker to marker by SegmentLength, and the
 * scan offset and the undefined-table helper both build on the SOS position it returns. The
 * picture helpers load the embedded data anew on every call, so they share no decoded image.
 */
#include "picture_test_support.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "TJPEGImage.h"
#include "asset_files.h"
#include "embedded_assets.h"
#include "jpeg_decoder.h"

// Where char is signed, 0xFF would otherwise read as -1 and match no marker.
int ByteAt(const QByteArray& data, qsizetype i) { return static_cast<unsigned char>(data[i]); }

bool IsDividerBlue(QRgb c) { return qBlue(c) >= 150 && qBlue(c) >= qRed(c) + 35 && qBlue(c) >= qGreen(c) + 25; }

bool IsFormulaGreen(QRgb c) { return qGreen(c) > qRed(c) + 50 && qGreen(c) > qBlue(c) + 50 && qGreen(c) < 210; }

int SegmentLength(const QByteArray& jpeg, qsizetype offset) {
    return ByteAt(jpeg, offset + 2) << 8 | ByteAt(jpeg, offset + 3);
}

qsizetype FindSegment(const QByteArray& jpeg, int code) {
    qsizetype i = 2;  // after SOI
    // Four bytes must remain, so that marker and length can both be read.
    while (i + 4 <= jpeg.size() && ByteAt(jpeg, i) == 0xFF) {
        if (ByteAt(jpeg, i + 1) == code) {
            return i;
        }
        if (ByteAt(jpeg, i + 1) == 0xDA) {
            return -1;
        }
        // The length counts its own two bytes but not the marker's: length 16 at offset 2 leads to
        // 20.
        i += 2 + SegmentLength(jpeg, i);
    }
    return -1;
}

qsizetype ScanDataStart(const QByteArray& jpeg) {
    const qsizetype sos = FindSegment(jpeg, 0xDA);
    return sos < 0 ? -1 : sos + 2 + SegmentLength(jpeg, sos);
}

QByteArray SmallTestJpeg() {
    QImage image(48, 32, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 48, 32);
    gradient.setColorAt(0, QColor(200, 60, 20));
    gradient.setColorAt(1, QColor(20, 40, 160));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(10, 8, 12, 12), QColor(250, 250, 230));
    painter.end();
    return BackgroundJpeg(image);
}

// Counted from the SOS marker, byte 8 holds the second component's tables, DC in the high four
// bits and AC in the low. The input must have an SOS with at least two components.
QByteArray WithUndefinedHuffmanTable(QByteArray jpeg) {
    // SOS: marker, length, count, then id and DC/AC table pair per component.
    jpeg[FindSegment(jpeg, 0xDA) + 8] = static_cast<char>(0x33);
    return jpeg;
}

QImage DecodedBackground() {
    TJPEGImage picture;
    picture.LoadFromMemory(BackgroundPictureData());
    return picture.Bitmap();
}

Bitmap24 DecodedBackgroundBitmap() {
    const QByteArray data = BackgroundPictureData();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                              static_cast<std::size_t>(data.size()));
    const JpegHeader header = ReadJpegHeader(bytes);
    return DecodeJpegStretched(bytes, header.width, header.height, ChannelOrder::Rgb);
}

QImage BackgroundAsWindowDrawsIt() {
    TJPEGImage picture;
    picture.LoadFromMemory(BackgroundPictureData());
    QImage surface(799, 601, QImage::Format_RGB32);
    surface.fill(kButtonFace);
    QPainter painter(&surface);
    // The target leaves two columns at the right and one row at the bottom outside the picture.
    picture.Draw(painter, QRect(0, 0, 797, 600));
    painter.end();
    return surface;
}

double RelativeLuminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Black and white give 1.05 / 0.05 = 21, in either order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}
