#include "error_box_text.h"

#include <QTextBoundaryFinder>

#include "error_box_rules.h"

// Qt's finder may also report a boundary between the two halves of a surrogate
// pair (after a Tibetan letter, for one): no cluster ends inside a code point, so
// that one is skipped.
std::vector<std::size_t> QtGraphemeEnds(std::u32string_view text) {
    const QString utf16 = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, utf16);
    std::vector<std::size_t> ends;
    qsizetype unit = 0;
    std::size_t point = 0;
    for (qsizetype at; (at = graphemes.toNextBoundary()) != -1;) {
        if (at < utf16.size() && utf16.at(at).isLowSurrogate()) continue;
        for (; unit < at; ++unit)
            if (!utf16.at(unit).isLowSurrogate()) ++point;
        ends.push_back(point);
    }
    return ends;
}

QString ErrorBoxDisplayText(std::string_view text, std::optional<QuotedSpan> quoted) {
    // A label takes its paragraph's direction from the first strong character.
    const std::string shown = ErrorBoxShownText(text, quoted, QtGraphemeEnds, BoxParagraph::FirstStrongDirection);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}
