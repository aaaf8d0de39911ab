// libFuzzer target over the ICO reader, on the whole input as an icon file.
// Aborts on any broken promise:
// - the file has as many sizes as its directory has entries (none when its header
//   is not an icon's or its directory runs past its end), and an entry past
//   either end of the directory reads as a null image;
// - an image that reads is Format_ARGB32, and a PNG image is of the size that
//   the sizes give for it, its own;
// - a bitmap image is at most 1,024 pixels a side, and its colours are those that
//   survive premultiplying by their alpha, as Qt's reader gives them: a fully
//   transparent pixel is 0.
// Only the first kReadEntries entries are decoded, to keep each run short.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ico_file.h"

namespace {

constexpr int kReadEntries = 8;
constexpr int kLargestBitmapSide = 1024;

[[noreturn]] void Fail(const char* what, int index) {
    std::fprintf(stderr, "image %d: %s\n", index, what);
    std::abort();
}

unsigned Byte(const QByteArray& d, qsizetype i) { return i >= 0 && i < d.size() ? static_cast<unsigned char>(d[i]) : 0U; }
unsigned Word(const QByteArray& d, qsizetype i) { return Byte(d, i) | Byte(d, i + 1) << 8; }
std::uint32_t Long(const QByteArray& d, qsizetype i) { return Word(d, i) | std::uint32_t{Word(d, i + 2)} << 16; }

// The directory's entry count: the header is reserved 0, type 1, count, then 16
// bytes an entry; none when the directory is not all in the file.
int EntryCount(const QByteArray& file) {
    const int count = file.size() >= 6 && Word(file, 0) == 0 && Word(file, 2) == 1 ? static_cast<int>(Word(file, 4)) : 0;
    return 6 + 16 * qsizetype{count} <= file.size() ? count : 0;
}

// Whether entry `index` points at a PNG image: its bytes start with the signature.
bool PointsAtPng(const QByteArray& file, int index) {
    const qsizetype entry = 6 + 16 * qsizetype{index};
    const qsizetype offset = Long(file, entry + 12);
    return file.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

void CheckBitmapColours(const QImage& image, int index) {
    if (image.width() > kLargestBitmapSide || image.height() > kLargestBitmapSide) Fail("a bitmap beyond 1,024 pixels", index);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) == 0 && row[x] != 0) Fail("a transparent pixel that is not 0", index);
    }
    const QImage again =
        image.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_ARGB32);
    if (again != image) Fail("colours that do not survive premultiplying", index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int count = EntryCount(file);
    const QList<QSize> sizes = IcoImageSizes(file);
    if (sizes.size() != count) Fail("not one size per entry", static_cast<int>(sizes.size()));
    if (!ReadIcoImage(file, -1).isNull() || !ReadIcoImage(file, count).isNull()) Fail("an entry outside the directory", count);

    for (int index = 0; index < std::min(count, kReadEntries); ++index) {
        const QImage image = ReadIcoImage(file, index);
        if (image.isNull()) continue;
        if (image.format() != QImage::Format_ARGB32) Fail("not Format_ARGB32", index);
        if (PointsAtPng(file, index)) {
            if (image.size() != sizes[index]) Fail("a PNG image not of the size given for it", index);
        } else {
            CheckBitmapColours(image, index);
        }
    }
    return 0;
}
