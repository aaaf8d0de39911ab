#pragma once
// A line of text cut into the items a screen reader moves through: characters
// (grapheme clusters), words and sentences as Qt's boundary finder sees them,
// and lines and paragraphs, of which a line of text has one. Consecutive item
// boundaries enclose an item, spaces and punctuation included. The end of the
// text stands after the last item: the character, word or sentence at it is the
// empty one there, while the line at it is the whole line, as a caret at the end
// of a line is on that line.
#include <QAccessible>
#include <QString>

// An item [start, end) of a text; the empty range at -1 stands for none.
struct TextItem {
    int start = -1;
    int end = -1;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// Which item a query asks for, seen from the item at its offset.
enum class TextItemSide { Before, At, After };

// The item of kind `type` at `offset` of `text` (0 <= offset <= text.size()), or
// the one before or after it: the empty range at the start, or at the end, where
// there is none. Never loops: each boundary is passed once, forward.
TextItem TextItemNear(const QString& text, int offset, QAccessible::TextBoundaryType type, TextItemSide side);
