#include "error_box_text.h"

#include <QTextBoundaryFinder>

namespace {

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kEllipsis = u'\u2026';
constexpr char16_t kLeftToRightMark = u'\u200E';

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// What an edit box shows as a blank: the control characters but the tab, the
// line and paragraph separators, the next-line character and the object
// replacement character.
bool ShownAsBlank(char16_t c) {
    return (c < 0x20 && c != u'\t') || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0xFFFC;
}

// Where the head of `text` shown before "…" ends, in [kShownQuotedUnits - 1,
// kShownQuotedUnits] or at a cluster boundary in [1, kShownQuotedUnits]: after
// as many of its first kShownQuotedEnds grapheme clusters as take at most
// kShownQuotedUnits code units; a first cluster longer than that (the text is
// then too) is cut after kShownQuotedUnits code units, or one fewer where a
// surrogate pair would be split. `graphemes` runs over `text`.
qsizetype HeadEnd(QTextBoundaryFinder& graphemes, const QString& text) {
    graphemes.toStart();
    qsizetype end = 0;
    for (int i = 0; i < kShownQuotedEnds; ++i) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next == -1 || next > kShownQuotedUnits) break;
        end = next;
    }
    if (end == 0) end = text[kShownQuotedUnits - 1].isHighSurrogate() ? kShownQuotedUnits - 1 : kShownQuotedUnits;
    return end;
}

// Where the tail of `text` shown after "…" starts, in [size - kShownQuotedUnits,
// size - 1]: as HeadEnd, from the other end.
qsizetype TailStart(QTextBoundaryFinder& graphemes, const QString& text) {
    graphemes.toEnd();
    const qsizetype size = text.size();
    qsizetype start = size;
    for (int i = 0; i < kShownQuotedEnds; ++i) {
        const qsizetype previous = graphemes.toPreviousBoundary();
        if (previous == -1 || size - previous > kShownQuotedUnits) break;
        start = previous;
    }
    if (start == size) {
        start = size - kShownQuotedUnits;
        if (text[start].isLowSurrogate()) ++start;
    }
    return start;
}

// The head and tail of `text` with "…" between, or the whole text when it has at
// most 2 x kShownQuotedEnds + 1 grapheme clusters in at most
// 2 x kShownQuotedUnits + 1 code units.
QString Elided(const QString& text) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    bool shortEnough = text.size() <= 2 * kShownQuotedUnits + 1;
    int count = 0;
    while (shortEnough && graphemes.toNextBoundary() != -1) shortEnough = ++count <= 2 * kShownQuotedEnds + 1;
    if (shortEnough) return text;
    const qsizetype headEnd = HeadEnd(graphemes, text);
    const qsizetype tailStart = TailStart(graphemes, text);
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
    return QChar(kLeftToRightMark) + FromUtf8(text.substr(0, quoted->offset)) +
           Isolated(Elided(FromUtf8(text.substr(quoted->offset, quoted->size)))) +
           FromUtf8(text.substr(quoted->offset + quoted->size));
}
