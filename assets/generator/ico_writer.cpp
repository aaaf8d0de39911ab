/*
 * Encodes images into one icon file held in memory. EncodeIco first turns each image into its own
 * block, a PNG file or a headed bitmap with its mask, then writes the directory from the sizes of
 * those blocks and appends them. The Put helpers append to the end of the array, so the order of
 * the calls is the file layout, and numbers go out low byte first.
 */
#include "ico_writer.h"

#include <QBuffer>
#include <cstdint>

namespace {

void Put8(QByteArray& out, int v) { out.append(static_cast<char>(v & 0xFF)); }

void Put16(QByteArray& out, int v) {
    Put8(out, v);
    Put8(out, v >> 8);
}

void Put32(QByteArray& out, std::uint32_t v) {
    Put16(out, static_cast<int>(v & 0xFFFF));
    Put16(out, static_cast<int>(v >> 16));
}

// Bytes of one bitmap row of `width` pixels at `bits` per pixel, padded to 4 bytes.
int RowBytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// Writes one bit per pixel, bottom row first like the colour bitmap. A set bit means transparent,
// and the leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
void PutAndMask(QByteArray& out, const QImage& argb) {
    const int rowBytes = RowBytes(argb.width(), 1);
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
}

QByteArray BitmapData(const IcoImage& entry) {
    const QImage argb = entry.image.convertToFormat(QImage::Format_ARGB32);
    const bool fourBit = entry.storage == IcoImage::Storage::Bitmap4;
    const int bits = fourBit ? 4 : 32;
    // For 32 x 32 at 4 bits, a colour row is 16 bytes and a mask row 4, so 512 + 128 = 640 bytes.
    const int xorBytes = RowBytes(argb.width(), bits) * argb.height();
    const int andBytes = RowBytes(argb.width(), 1) * argb.height();
    QByteArray out;
    Put32(out, 40);                                            // header size
    Put32(out, static_cast<std::uint32_t>(argb.width()));
    Put32(out, static_cast<std::uint32_t>(2 * argb.height()));  // colour bitmap + AND mask
    Put16(out, 1);                                             // planes
    Put16(out, bits);
    Put32(out, 0);                                             // uncompressed
    Put32(out, static_cast<std::uint32_t>(xorBytes + andBytes));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, fourBit ? 16 : 0);                              // colours used
    Put32(out, 0);
    if (fourBit) {
        // The table has 16 entries whatever the palette's length, with black filling the gap,
        // because the pixels start right after it. A palette must not exceed 16 colours, as an
        // index has only four bits.
        for (int i = 0; i < 16; ++i) {
            const QRgb c = i < entry.palette.size() ? entry.palette[i] : qRgb(0, 0, 0);
            Put8(out, qBlue(c));
            Put8(out, qGreen(c));
            Put8(out, qRed(c));
            Put8(out, 0);
        }
    }
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(RowBytes(argb.width(), bits), '\0');
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            if (fourBit) {
                // Transparent pixels are black in the colour bitmap, so the AND mask alone decides.
                const int index = qAlpha(c) < 128 ? NearestPaletteIndex(entry.palette, qRgb(0, 0, 0))
                                                  : NearestPaletteIndex(entry.palette, c);
                // Two pixels share a byte, the even x in the high half: x = 4 and x = 5 both go to
                // byte 2.
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            } else {
                row[4 * x] = static_cast<char>(qBlue(c));
                row[4 * x + 1] = static_cast<char>(qGreen(c));
                row[4 * x + 2] = static_cast<char>(qRed(c));
                row[4 * x + 3] = static_cast<char>(qAlpha(c));
            }
        }
        out.append(row);
    }
    PutAndMask(out, argb);
    return out;
}

// The conversion to ARGB32 keeps the PNG at 32 bits per pixel, as the directory entry states.
QByteArray PngData(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return data;
}

}  // namespace

// Alpha is ignored. On a tie the lowest index wins, since only a strictly smaller distance
// replaces the best; an empty palette gives 0.
int NearestPaletteIndex(const QList<QRgb>& palette, QRgb colour) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QByteArray EncodeIco(const QList<IcoImage>& images) {
    // Encoded before anything is written, because the directory comes first and needs the length
    // of each block.
    QList<QByteArray> data;
    for (const IcoImage& entry : images) {
        data.append(entry.storage == IcoImage::Storage::Png ? PngData(entry.image) : BitmapData(entry));
    }
    QByteArray out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // icon
    Put16(out, static_cast<int>(images.size()));
    // The first block follows the 6-byte header and 16 bytes per entry: six images start at 102.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IcoImage& entry = images[i];
        const bool fourBit = entry.storage == IcoImage::Storage::Bitmap4;
        Put8(out, entry.image.width() >= 256 ? 0 : entry.image.width());  // 0 stands for 256 and more
        Put8(out, entry.image.height() >= 256 ? 0 : entry.image.height());
        Put8(out, fourBit ? 16 : 0);
        Put8(out, 0);
        Put16(out, 1);
        Put16(out, fourBit ? 4 : 32);
        Put32(out, static_cast<std::uint32_t>(data[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    // Must follow the order of the directory, whose offsets were summed that way.
    for (const QByteArray& d : data) {
        out.append(d);
    }
    return out;
}
