#include "TEdit.h"

#include <QPainter>
#include <limits>
#include <qdrawutil.h>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setFrame(false);
    setTextMargins(kBorder, 0, kBorder, 0);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}
