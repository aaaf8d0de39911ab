#include "ico_file.h"

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kPngSignatureBytes = 8;
// The file's header: reserved, type 1 (icon), image count; then 16 bytes per image.
constexpr qsizetype kHeaderBytes = 6;
constexpr qsizetype kEntryBytes = 16;
// A bitmap image's sides: ICO bitmaps go up to 256, a little room beyond that.
constexpr int kLargestBitmapSide = 1024;

unsigned Byte(const QByteArray& d, qsizetype i) { return i >= 0 && i < d.size() ? static_cast<unsigned char>(d[i]) : 0U; }
unsigned LittleWord(const QByteArray& d, qsizetype i) { return Byte(d, i) | Byte(d, i + 1) << 8; }
unsigned LittleLong(const QByteArray& d, qsizetype i) { return LittleWord(d, i) | LittleWord(d, i + 2) << 16; }
unsigned BigLong(const QByteArray& d, qsizetype i) {
    return Byte(d, i) << 24 | Byte(d, i + 1) << 16 | Byte(d, i + 2) << 8 | Byte(d, i + 3);
}

// The directory's entry count; 0 when `data` is no ICO file, or its directory runs
// past the end of the data (a damaged file, whose entries would be made up).
int ImageCount(const QByteArray& data) {
    const bool isIco = data.size() >= kHeaderBytes && LittleWord(data, 0) == 0 && LittleWord(data, 2) == 1;
    const int count = isIco ? static_cast<int>(LittleWord(data, 4)) : 0;
    return kHeaderBytes + kEntryBytes * count <= data.size() ? count : 0;
}

// The bytes of image `index`, from its directory entry's size and offset.
QByteArray EntryBytes(const QByteArray& data, int index) {
    const qsizetype entry = kHeaderBytes + kEntryBytes * index;
    const qsizetype size = LittleLong(data, entry + 8);
    const qsizetype offset = LittleLong(data, entry + 12);
    if (offset < 0 || size <= 0 || offset > data.size() || size > data.size() - offset) return {};
    return QByteArray::fromRawData(data.constData() + offset, size);
}

bool IsPng(const QByteArray& image) { return image.startsWith(QByteArray(kPngSignature, kPngSignatureBytes)); }

// A bitmap image: a BITMAPINFOHEADER (height counting the mask's rows too), the
// palette for 8 bits or fewer, the colour rows, then the 1-bit mask rows (1 is
// transparent), each row padded to 4 bytes and the bottom row first.
QImage ReadBitmap(const QByteArray& bmp) {
    const qsizetype headerBytes = LittleLong(bmp, 0);
    const int width = static_cast<int>(LittleLong(bmp, 4));
    const int height = static_cast<int>(LittleLong(bmp, 8)) / 2;
    const int bits = static_cast<int>(LittleWord(bmp, 14));
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    if (width <= 0 || height <= 0 || width > kLargestBitmapSide || height > kLargestBitmapSide || LittleLong(bmp, 16) != 0 ||
        !(paletted || bits == 24 || bits == 32))
        return {};
    const qsizetype colours = paletted ? (LittleLong(bmp, 32) != 0 ? LittleLong(bmp, 32) : qsizetype{1} << bits) : 0;
    const qsizetype palette = headerBytes;
    const qsizetype pixels = palette + 4 * colours;
    const qsizetype stride = (qsizetype{width} * bits + 31) / 32 * 4;
    const qsizetype maskStride = (qsizetype{width} + 31) / 32 * 4;
    const qsizetype mask = pixels + stride * height;
    if (mask + (bits == 32 ? 0 : maskStride * height) > bmp.size()) return {};

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    // The colour and mask rows lie inside `bmp`, as checked above; a palette entry
    // may not, in a damaged file, and is read through Byte().
    const auto* bytes = reinterpret_cast<const unsigned char*>(bmp.constData());
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bytes + pixels + stride * (height - 1 - y);
        // A 32-bit image takes its alpha from its pixels and may come without a mask.
        const unsigned char* maskRow = bits == 32 ? nullptr : bytes + mask + maskStride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb colour = 0;
            if (bits == 32) {
                const unsigned char* at = row + 4 * x;
                colour = qRgba(at[2], at[1], at[0], at[3]);
            } else if (bits == 24) {
                const unsigned char* at = row + 3 * x;
                colour = qRgb(at[2], at[1], at[0]);
            } else {
                const int bit = x * bits;
                const unsigned index = row[bit / 8] >> (8 - bits - bit % 8) & ((1U << bits) - 1);
                const qsizetype at = palette + 4 * qsizetype{index};
                colour = qRgb(Byte(bmp, at + 2), Byte(bmp, at + 1), Byte(bmp, at));
            }
            const bool transparent = bits != 32 && (maskRow[x / 8] >> (7 - x % 8) & 1U) != 0;
            out[x] = transparent ? 0 : colour;
        }
    }
    // Qt's reader premultiplies: keep the colours that survive it (Qt's own
    // conversions, whose rounding the per-pixel helpers do not share).
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QList<QSize> IcoImageSizes(const QByteArray& data) {
    QList<QSize> sizes;
    for (int i = 0; i < ImageCount(data); ++i) {
        const qsizetype entry = kHeaderBytes + kEntryBytes * i;
        const QByteArray image = EntryBytes(data, i);
        if (IsPng(image)) {
            // The IHDR chunk follows the signature: length, type, width, height.
            sizes.append({static_cast<int>(BigLong(image, 16)), static_cast<int>(BigLong(image, 20))});
        } else {
            const auto side = [](unsigned byte) { return byte == 0 ? 256 : static_cast<int>(byte); };
            sizes.append({side(Byte(data, entry)), side(Byte(data, entry + 1))});
        }
    }
    return sizes;
}

QImage ReadIcoImage(const QByteArray& data, int index) {
    if (index < 0 || index >= ImageCount(data)) return {};
    const QByteArray image = EntryBytes(data, index);
    if (image.isEmpty()) return {};
    if (!IsPng(image)) return ReadBitmap(image);
    return QImage::fromData(image, "PNG").convertToFormat(QImage::Format_ARGB32);
}
