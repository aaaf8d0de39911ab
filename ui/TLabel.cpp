#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    FitToCaption();
    update();
}

void TLabel::FitToCaption() {
    const QFontMetrics metrics(font());
    const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), caption_);
}
