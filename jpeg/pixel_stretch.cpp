#include "pixel_stretch.h"

#include <cstring>

namespace {

// Source index under the centre of target index `i` of `targetCount`, for `sourceCount`.
int SourceIndex(int i, int sourceCount, int targetCount) {
    return static_cast<int>((2LL * i + 1) * sourceCount / (2LL * targetCount));
}

constexpr std::size_t kPixelBytes = 3;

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

WholePixelStretch::WholePixelStretch(QSize sourceSize, QImage& target)
    : target_(target), runs_(WholePixelColumnRuns(sourceSize.width(), target.width())),
      sourceHeight_(sourceSize.height()) {}

void WholePixelStretch::TakeRow(int y, const std::uint8_t* pixels) {
    const int height = target_.height();
    for (; nextTargetRow_ < height && SourceIndex(nextTargetRow_, sourceHeight_, height) <= y; ++nextTargetRow_) {
        if (SourceIndex(nextTargetRow_, sourceHeight_, height) < y) continue;
        uchar* to = target_.scanLine(nextTargetRow_);
        for (const ColumnRun& run : runs_) {
            std::memcpy(to + kPixelBytes * run.target, pixels + kPixelBytes * run.source,
                        kPixelBytes * static_cast<std::size_t>(run.length));
        }
    }
}

QImage StretchByWholePixels(const QImage& source, QSize size) {
    if (source.isNull() || size.isEmpty()) {
        return {};
    }
    const QImage rgb = source.format() == QImage::Format_RGB888 ? source : source.convertToFormat(QImage::Format_RGB888);
    QImage target(size, QImage::Format_RGB888);
    if (target.isNull()) {
        return {};
    }
    WholePixelStretch stretch(rgb.size(), target);
    for (int y = 0; y < rgb.height(); ++y) {
        stretch.TakeRow(y, rgb.constScanLine(y));
    }
    return target;
}
