#include "TEdit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <iterator>
#include <limits>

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

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setFrame(false);
    setTextMargins(kBorder, 0, kBorder, 0);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawSunkenBorder(painter, rect(), palette());
}

// Shift+F10 opens the context menu as the Menu key does: at the caret.
void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QPoint caret = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
    QCoreApplication::sendEvent(this, &menu);
}
