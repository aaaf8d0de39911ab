#include "form_scaling.h"

#include <QFontDatabase>
#include <QStringList>
#include <QFontMetrics>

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

FormScale LoadTimeScale(int pixelsPerInch) {
    return LoadTimeScale(pixelsPerInch,
                         [](int pixelHeight) { return QFontMetrics(DesignFont(pixelHeight)).height(); });
}
