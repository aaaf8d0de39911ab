/*
 * Draws a sunken border over a frameless QLineEdit after the base class has painted, with side
 * margins that keep the text clear of it.
 */
#include "TEdit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <limits>
#include <qdrawutil.h>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit would otherwise stop at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    setFrame(false);
    setTextMargins(kBorder, 0, kBorder, 0);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

// Shift+F10 opens the context menu as the Menu key does: at the caret.
void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QPoint caret = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // The event carries the caret's position both within the widget and on the screen.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
    QCoreApplication::sendEvent(this, &menu);
}
