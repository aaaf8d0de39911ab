#include "text_items.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The boundary finder's kind for a kind of item, or none for a whole line.
std::optional<QTextBoundaryFinder::BoundaryType> FinderType(QAccessible::TextBoundaryType type) {
    switch (type) {
        case QAccessible::CharBoundary:
            return QTextBoundaryFinder::Grapheme;
        case QAccessible::WordBoundary:
            return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary:
            return QTextBoundaryFinder::Sentence;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::NoBoundary:
            break;
    }
    return std::nullopt;
}

// The item boundaries of text in ascending order: 0, each boundary where an item
// starts or ends, and the end of a text that is not empty. The finder is only
// ever moved forward, and the walk stops at the end or where it does not advance.
std::vector<int> ItemBoundaries(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    std::vector<int> boundaries{0};
    QTextBoundaryFinder finder(type, text);
    const QTextBoundaryFinder::BoundaryReasons item =
        QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    for (qsizetype last = 0, next = finder.toNextBoundary(); next > last && next < text.size();
         last = next, next = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & item) boundaries.push_back(static_cast<int>(next));
    }
    if (!text.isEmpty()) boundaries.push_back(static_cast<int>(text.size()));
    return boundaries;
}

}  // namespace

TextItem TextItemNear(const QString& text, int offset, QAccessible::TextBoundaryType type, TextItemSide side) {
    const int length = static_cast<int>(text.size());
    const std::optional<QTextBoundaryFinder::BoundaryType> finderType = FinderType(type);
    if (!finderType) {
        if (side == TextItemSide::At) return {0, length};
        return side == TextItemSide::Before ? TextItem{0, 0} : TextItem{length, length};
    }
    const std::vector<int> boundaries = ItemBoundaries(text, *finderType);
    // The item at offset starts at the last boundary not after it.
    const std::size_t at =
        static_cast<std::size_t>(std::upper_bound(boundaries.begin(), boundaries.end(), offset) - boundaries.begin()) - 1;
    const auto item = [&](std::size_t start) -> TextItem {
        if (start + 1 >= boundaries.size()) return {length, length};
        return {boundaries[start], boundaries[start + 1]};
    };
    switch (side) {
        case TextItemSide::Before:
            return at == 0 ? TextItem{0, 0} : item(at - 1);
        case TextItemSide::At:
            return item(at);
        case TextItemSide::After:
            return item(at + 1);
    }
    return {};
}
