#include "error_box_text.h"

#include <QTextBoundaryFinder>

namespace {

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kEllipsis = u'\u2026';

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// What an edit box shows as a blank: the control characters but the tab, the
// line and paragraph separators, the next-line character and the object
// replacement character.
bool ShownAsBlank(char16_t c) {
    return (c < 0x20 && c != u'\t') || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0xFFFC;
}

// The first and last kShownQuotedEnds grapheme clusters with "…" between, or
// the whole text when that would not make it shorter.
QString Elided(const QString& text) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype headEnd = 0;
    for (qsizetype at; (at = graphemes.toNextBoundary()) != -1;) {
        if (++count == kShownQuotedEnds) headEnd = at;
    }
    if (count <= 2 * kShownQuotedEnds + 1) return text;
    graphemes.toEnd();
    qsizetype tailStart = text.size();
    for (int i = 0; i < kShownQuotedEnds; ++i) tailStart = graphemes.toPreviousBoundary();
    return text.left(headEnd) + QChar(kEllipsis) + text.mid(tailStart);
}

// `shown` between a first-strong isolate and its pop, balanced and blanked.
QString Isolated(const QString& shown) {
    QString out;
    out.reserve(shown.size() + 2);
    out += QChar(kFirstStrongIsolate);
    int open = 0;  // isolates opened inside and not yet closed
    for (const QChar ch : shown) {
        const char16_t c = ch.unicode();
        if (ShownAsBlank(c)) {
            out += QLatin1Char(' ');
            continue;
        }
        if (c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            if (open == 0) continue;
            --open;
        }
        out += ch;
    }
    out += QString(open + 1, QChar(kPopDirectionalIsolate));
    return out;
}

}  // namespace

QString ErrorBoxDisplayText(std::string_view text, std::optional<QuotedSpan> quoted) {
    if (!quoted || quoted->offset > text.size() || quoted->size > text.size() - quoted->offset) return FromUtf8(text);
    return FromUtf8(text.substr(0, quoted->offset)) + Isolated(Elided(FromUtf8(text.substr(quoted->offset, quoted->size)))) +
           FromUtf8(text.substr(quoted->offset + quoted->size));
}
