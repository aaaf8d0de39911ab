#include "spoken_number.h"

#include <QRegularExpression>
#include <QString>

namespace {

// A number as the formatter writes it, under either separator: sign, integer
// digits, an optional fraction, an optional exponent with its sign. Its digits
// are ASCII ones, and it ends at the text's end, not before a final line break.
const QRegularExpression& NumberPattern() {
    static const QRegularExpression pattern(QStringLiteral("^(-?)([0-9]+)(?:([,.])([0-9]+))?(?:E([-+]?)([0-9]+))?\\z"));
    return pattern;
}

struct UnitWords {
    const char* written;
    const char* spoken;
};

// The units of the hint boxes, as the window's labels write them.
constexpr UnitWords kUnits[] = {
    {"Гр", "грамм"},
    {"М³", "кубических метров"},
    {"Гр/м³", "грамм на кубический метр"},
};

}  // namespace

QString SpokenNumber(const QString& text) {
    const QRegularExpressionMatch number = NumberPattern().match(text);
    if (!number.hasMatch()) return text;
    QString spoken;
    if (!number.captured(1).isEmpty()) spoken += QStringLiteral("минус ");
    spoken += number.captured(2);
    if (number.hasCaptured(3)) {
        spoken += number.captured(3) == QLatin1String(",") ? QStringLiteral(" запятая ") : QStringLiteral(" точка ");
        spoken += number.captured(4);
    }
    if (number.hasCaptured(6)) {
        spoken += QStringLiteral(" умножить на десять в степени ");
        if (number.captured(5) == QLatin1String("-")) spoken += QStringLiteral("минус ");
        spoken += number.captured(6);
    }
    return spoken;
}

QString SpokenUnit(const QString& unit) {
    for (const UnitWords& words : kUnits)
        if (unit == QString::fromUtf8(words.written)) return QString::fromUtf8(words.spoken);
    return unit;
}
