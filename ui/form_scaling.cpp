/*
 * Turns a screen density into a ratio of two measured font heights and applies that ratio to
 * lengths and rectangles. LoadTimeScale bounds the density, scales the default font height by it
 * and measures the result; ScaleValue does the rounding for both that step and the layout. Font
 * lookups and measurements need the application object to exist first.
 */
#include "form_scaling.h"

#include <QFontDatabase>
#include <QStringList>
#include <QFontMetrics>
#include <algorithm>

const QString& DesignFamily() {
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

QFont DesignFont(int pixelHeight, FontStyle style) {
    QFont font(DesignFamily());
    font.setPixelSize(pixelHeight);
    // Whole-pixel glyph advances, as the layout was measured with: with fractional
    // advances a run of spaces (Label8 has 48) comes out many pixels wider.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(style == FontStyle::Bold);
    font.setItalic(style == FontStyle::Italic);
    return font;
}

int ReferenceTextHeight() { return QFontMetrics(DesignFont(kDefaultFontHeight)).height(); }

int ScaleValue(int value, FormScale scale) {
    const long long product = static_cast<long long>(value) * scale.measured;
    // Integer division truncates towards zero, so half the divisor is added to the magnitude and
    // the sign put back: 13 at 144/96 gives (1872 + 48) / 96 = 20, and -13 gives -20. The
    // reference must not be zero.
    const long long half = scale.reference / 2;
    const long long rounded =
        product >= 0 ? (product + half) / scale.reference : -((-product + half) / scale.reference);
    return static_cast<int>(rounded);
}

QRect ScaleRect(const QRect& rect, FormScale scale) {
    const int left = ScaleValue(rect.left(), scale);
    const int top = ScaleValue(rect.top(), scale);
    // Uses left + width because QRect::right() is one less. Scaling edges keeps touching
    // rectangles touching: at 3/2, left 1 and width 1 give edges 2 and 3, so width 1.
    const int right = ScaleValue(rect.left() + rect.width(), scale);
    const int bottom = ScaleValue(rect.top() + rect.height(), scale);
    return QRect(left, top, right - left, bottom - top);
}

int BoundedPixelsPerInch(int pixelsPerInch) {
    return std::clamp(pixelsPerInch, kMinPixelsPerInch, kMaxPixelsPerInch);
}

FormScale LoadTimeScale(int pixelsPerInch) {
    pixelsPerInch = BoundedPixelsPerInch(pixelsPerInch);
    const int reference = ReferenceTextHeight();
    if (pixelsPerInch == kDesignPixelsPerInch) return {reference, reference};
    const int fontHeight = ScaleValue(kDefaultFontHeight, {pixelsPerInch, kDesignPixelsPerInch});
    const int measured = QFontMetrics(DesignFont(fontHeight)).height();
    return {measured, reference};
}
