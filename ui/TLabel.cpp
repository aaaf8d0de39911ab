#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

TLabel::TLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    FitToCaption();
    update();
}

void TLabel::FitToDesignWidth(int designWidth) {
    const int natural = QFontMetrics(font()).horizontalAdvance(caption_);
    condensing_ = natural > designWidth + kWidthTolerance ? static_cast<double>(designWidth) / natural : 1.0;
    FitToCaption();
}

void TLabel::FitToCaption() {
    const QFontMetrics metrics(font());
    const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(measured) * condensing_)), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    if (condensing_ < 1.0) painter.scale(condensing_, 1.0);
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), caption_);
}
