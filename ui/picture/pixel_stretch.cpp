/*
 * Resizes an image by copying whole pixels: the column mapping is worked out once into a table,
 * then each target row picks its source row and copies three bytes per pixel through that table.
 */
#include "pixel_stretch.h"

#include <cstring>
#include <vector>

namespace {

// Source index under the centre of target index `i` of `targetCount`, for `sourceCount`.
int SourceIndex(int i, int sourceCount, int targetCount) {
    // The 2LL factors keep the products from overflowing int. As 2i + 1 is below 2 * targetCount,
    // the result stays below sourceCount: 3 columns to 5 take 0, 0, 1, 2, 2.
    return static_cast<int>((2LL * i + 1) * sourceCount / (2LL * targetCount));
}

}  // namespace

QImage StretchByWholePixels(const QImage& source, QSize size) {
    if (source.isNull() || size.isEmpty()) {
        return {};
    }
    const QImage rgb = source.format() == QImage::Format_RGB888
                           ? source
                           : source.convertToFormat(QImage::Format_RGB888);
    QImage target(size, QImage::Format_RGB888);
    if (target.isNull()) {
        return {};
    }
    std::vector<int> columns(static_cast<std::size_t>(size.width()));
    for (int x = 0; x < size.width(); ++x) {
        columns[static_cast<std::size_t>(x)] = SourceIndex(x, rgb.width(), size.width());
    }
    for (int y = 0; y < size.height(); ++y) {
        const uchar* from = rgb.constScanLine(SourceIndex(y, rgb.height(), size.height()));
        uchar* to = target.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            std::memcpy(to + 3 * x, from + 3 * columns[static_cast<std::size_t>(x)], 3);
        }
    }
    return target;
}
