#include "readable_colours.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel, 0 to 1, made linear: 0 to 1.
double LinearChannel(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Relative luminance of an opaque colour: 0 (black) to 1 (white).
double RelativeLuminance(QColor colour) {
    return 0.2126 * LinearChannel(colour.redF()) + 0.7152 * LinearChannel(colour.greenF()) +
           0.0722 * LinearChannel(colour.blueF());
}

}  // namespace

double ContrastRatio(QColor a, QColor b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableBackground(QColor text, QColor system) {
    return ContrastRatio(text, system) >= kReadableContrast ? system : QColor(Qt::white);
}
