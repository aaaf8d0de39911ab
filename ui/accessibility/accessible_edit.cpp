#include "accessible_edit.h"

#include <QFontMetrics>
#include <algorithm>

#include "TEdit.h"
#include "accessible_form_registry.h"
#include "edit_boxes.h"
#include "edit_limit.h"

namespace {

// Whether [start, end) is a range of a text of `length` characters: 0 <= start <= end <= length.
bool IsRangeOf(int start, int end, qsizetype length) { return 0 <= start && start <= end && end <= length; }

}  // namespace

EditAccessible::EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

TEdit& EditAccessible::Edit() const { return *static_cast<TEdit*>(widget()); }

QString EditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return Edit().text();
    // An edit box of an exercise window is named by its row of the table.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() &&
        RegisteredFormControls(*Edit().window()) != nullptr) {
        const QByteArray name = Edit().objectName().toUtf8();
        if (const EditBoxRow* row = EditBoxRowNamed(std::string_view(name.constData(), name.size())))
            return QString::fromStdString(EditBoxAccessibleName(*row));
    }
    return QAccessibleWidget::text(t);
}

void EditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) QAccessibleWidget::setText(t, text);
    else if (EditFits(0, 0, static_cast<std::size_t>(text.size()))) Edit().setText(text);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit().isReadOnly();
    state.readOnly = Edit().isReadOnly();
    state.selectableText = true;
    return state;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// A line edit has one selection at most.
void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit().hasSelectedText()) return;
    *startOffset = Edit().selectionStart();
    *endOffset = Edit().selectionEnd();
}

int EditAccessible::selectionCount() const { return Edit().hasSelectedText() ? 1 : 0; }

void EditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Edit().deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0 && IsRangeOf(startOffset, endOffset, Edit().text().size()))
        Edit().setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const { return Edit().cursorPosition(); }

void EditAccessible::setCursorPosition(int position) {
    if (IsRangeOf(position, position, Edit().text().size())) Edit().setCursorPosition(position);
}

QString EditAccessible::text(int startOffset, int endOffset) const {
    const QString text = Edit().text();
    const qsizetype start = std::max<qsizetype>(startOffset, 0);
    const qsizetype end = std::min<qsizetype>(endOffset, text.size());
    return start < end ? text.mid(start, end - start) : QString();
}

int EditAccessible::characterCount() const { return static_cast<int>(Edit().text().size()); }

// Measured from the caret, whose rectangle the line edit reports with its
// scrolling applied: the caret stands on the boundary at the middle of it.
QRect EditAccessible::characterRect(int offset) const {
    const QString text = Edit().text();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(Edit().font());
    const QRect caret = Edit().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(Edit().cursorPosition()));
    const QRect local(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
    return QRect(Edit().mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit().cursorPositionAt(Edit().mapFromGlobal(point));
}

// Moving the caret to the end and back to the start scrolls both into view as
// far as the box allows, the start last.
void EditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    if (!IsRangeOf(startIndex, endIndex, Edit().text().size())) return;
    Edit().setCursorPosition(endIndex);
    Edit().setCursorPosition(startIndex);
}

// An edit box's text has no attributes of its own: the whole text is one run,
// and an empty text one empty run. A reader reads a text run by run, so a run
// of its own at each offset would end its reading one character short.
QString EditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QString EditAccessible::TextNear(int offset, QAccessible::TextBoundaryType type, TextItemSide side,
                                 int* startOffset, int* endOffset) const {
    const QString text = Edit().text();
    if (offset == -2) offset = Edit().cursorPosition();
    if (offset == -1) offset = static_cast<int>(text.size());
    const TextItem item = IsRangeOf(offset, offset, text.size()) ? TextItemNear(text, offset, type, side) : TextItem{};
    *startOffset = item.start;
    *endOffset = item.end;
    return item.start < item.end ? text.mid(item.start, item.end - item.start) : QString();
}

QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
    return TextNear(offset, boundaryType, TextItemSide::Before, startOffset, endOffset);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    return TextNear(offset, boundaryType, TextItemSide::At, startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const {
    return TextNear(offset, boundaryType, TextItemSide::After, startOffset, endOffset);
}

void EditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void EditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QString result = Edit().text();
    if (!IsRangeOf(startOffset, endOffset, result.size())) return;
    if (!EditFits(static_cast<std::size_t>(result.size()), static_cast<std::size_t>(endOffset - startOffset),
                  static_cast<std::size_t>(text.size())))
        return;
    Edit().setText(result.replace(startOffset, endOffset - startOffset, text));
}
