#pragma once
// An edit box as a screen reader sees it: editable text named from the table of
// edit_boxes.h, with Qt's text and editable-text interfaces over the line
// edit's own text, caret and selection, so that a reader can read, review and
// change its text. It reports no labelled-by relation: a reader names an object
// from the first such relation, which Qt sends per label, so the caption of one
// label beside the box would take the place of its whole name.
#include <QAccessibleWidget>

#include "text_items.h"

class TEdit;

class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(TEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // Text: offsets are character positions in the edit box's text. A range read
    // with text() is clipped to the text, as the line edit's own interface does.
    // A selection, caret or scroll outside 0 <= start <= end <= length changes
    // nothing.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The character, word, sentence, line or paragraph at an offset, or the one
    // before or after it, as text_items.h cuts the text. An offset of -2 stands
    // for the caret and -1 for the end of the text, as Qt's text interfaces
    // agree; any other offset outside the text answers "" at -1, -1.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;

    // Editable text: a change whose range is outside the text, or whose result
    // would be longer than kMaxEditLength (edit_limit.h), changes nothing. So does a new
    // value (setText of QAccessible::Value) longer than that.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TEdit& Edit() const;
    QString TextNear(int offset, QAccessible::TextBoundaryType type, TextItemSide side, int* startOffset,
                     int* endOffset) const;
};
