#include "pixel_stretch.h"

#include <QPainter>
#include <cstring>

namespace {

// Source index under the centre of target index `i` of `targetCount`, for `sourceCount`.
int SourceIndex(int i, int sourceCount, int targetCount) {
    return static_cast<int>((2LL * i + 1) * sourceCount / (2LL * targetCount));
}

}  // namespace

std::vector<ColumnRun> WholePixelColumnRuns(int sourceWidth, int targetWidth) {
    std::vector<ColumnRun> runs;
    for (int x = 0; x < targetWidth; ++x) {
        const int source = SourceIndex(x, sourceWidth, targetWidth);
        if (!runs.empty() && runs.back().source + runs.back().length == source) {
            ++runs.back().length;
        } else {
            runs.push_back({x, source, 1});
        }
    }
    return runs;
}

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
    const std::vector<ColumnRun> runs = WholePixelColumnRuns(rgb.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        const uchar* from = rgb.constScanLine(SourceIndex(y, rgb.height(), size.height()));
        uchar* to = target.scanLine(y);
        for (const ColumnRun& run : runs) {
            std::memcpy(to + 3 * run.target, from + 3 * run.source, 3 * static_cast<std::size_t>(run.length));
        }
    }
    return target;
}

bool DrawColumnRuns(QPainter& painter, const QImage& source, const QRect& target) {
    if (target.height() != source.height() || target.width() > source.width()) {
        return false;
    }
    for (const ColumnRun& run : WholePixelColumnRuns(source.width(), target.width())) {
        painter.drawImage(QPoint(target.x() + run.target, target.y()), source,
                          QRect(run.source, 0, run.length, source.height()));
    }
    return true;
}
