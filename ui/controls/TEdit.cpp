#include "TEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>
#include <iterator>
#include <limits>

#include "edit_limit.h"
#include "readable_colours.h"

namespace {

// The sunken border of a rect of w x h pixels at (0, 0): an outer ring dark along the
// top and left and light along the bottom and right, an inner ring shadow and
// midlight, each one pixel wide; each later strip is laid over the ones before.
// Drawn as filled strips, so that a pixel of the layout stays a whole square of
// device pixels at any device-pixel ratio.
void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette) {
    const int w = rect.width();
    const int h = rect.height();
    if (w < 2 || h < 2) return;
    struct Strip {
        QPalette::ColorRole role;
        QRect area;
    };
    const Strip strips[] = {
        {QPalette::Dark, {0, 0, 1, h - 1}},          {QPalette::Dark, {0, 0, w - 1, 1}},
        {QPalette::Light, {0, h - 1, w, 1}},         {QPalette::Light, {w - 1, 0, 1, h}},
        {QPalette::Shadow, {1, 1, 1, h - 3}},        {QPalette::Shadow, {1, 1, w - 3, 1}},
        {QPalette::Midlight, {1, h - 2, w - 2, 1}},  {QPalette::Midlight, {w - 2, 1, 1, h - 2}},
    };
    const std::size_t count = w > 4 && h > 4 ? std::size(strips) : 4;
    for (std::size_t i = 0; i < count; ++i)
        painter.fillRect(strips[i].area.translated(rect.topLeft()), palette.color(strips[i].role));
}

// Turns away every edit whose result would be longer than the limit; the line
// edit then puts its text back as it was before the edit.
class LengthLimit : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override {
        return EditFits(0, 0, static_cast<std::size_t>(input.size())) ? Acceptable : Invalid;
    }
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // No truncating limit of the line edit's own: it would cut a long paste to fit.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthLimit(this));
    setFrame(false);
    setTextMargins(kBorder, 0, kBorder, 0);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawSunkenBorder(painter, rect(), palette());
}

bool TEdit::Fits(qsizetype length, bool replacingSelection) const {
    return EditFits(static_cast<std::size_t>(text().size()),
                    replacingSelection ? static_cast<std::size_t>(selectedText().size()) : 0,
                    static_cast<std::size_t>(length));
}

void TEdit::PasteChecked(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!Fits(pasted.size(), /*replacingSelection=*/true)) {
        QApplication::beep();
        return;
    }
    if (!pasted.isEmpty() || hasSelectedText()) insert(pasted);
}

// Shift+F10 opens the context menu as the Menu key does: at the caret.
void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteChecked(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QPoint caret = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
    QCoreApplication::sendEvent(this, &menu);
}

// The middle button pastes the selection at the caret that its press has placed.
void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteChecked(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// A text dragged in from elsewhere adds to the text; one moved inside the box
// leaves its length as it is, and the limit's check covers a copy.
bool TEdit::RefusesDrop(const QDropEvent& event) const {
    return event.source() != this && event.mimeData()->hasText() &&
           !Fits(event.mimeData()->text().size(), /*replacingSelection=*/false);
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (RefusesDrop(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (RefusesDrop(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void TEdit::dropEvent(QDropEvent* event) {
    if (RefusesDrop(*event)) {
        QApplication::beep();
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

// The committed text goes through the limit's check as typing does; a preedit
// text that would not fit beside the text is left out, with the attributes that
// stand on it.
void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (EditFits(static_cast<std::size_t>(text().size()), 0,
                 static_cast<std::size_t>(event->commitString().size() + event->preeditString().size()))) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent committed;
    committed.setCommitString(event->commitString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&committed);
    event->accept();
}

// The line edit's own menu, its Paste command checked as the keys are. The
// command is known by what it does, whatever its text in the language of the
// moment: the menu connects it to the line edit's paste slot (by the slot's
// name in Qt 6.4), and that connection is replaced.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
        const bool pastes = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                            disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (pastes) connect(action, &QAction::triggered, this, [this] { PasteChecked(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    emit ContextMenuShown();
}

void TEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) KeepTextReadable();
}

void TEdit::KeepTextReadable() {
    const QPalette system = QApplication::palette(this);
    QPalette wanted = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        wanted.setColor(group, QPalette::Base,
                        ReadableBackground(wanted.color(group, QPalette::Text), system.color(group, QPalette::Base)));
    }
    if (wanted != palette()) setPalette(wanted);
}
