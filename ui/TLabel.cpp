/*
 * Sizes a label to its caption and paints it, squeezed horizontally by a factor that
 * SetDesignCaption derives from the natural and the design width. SetCaption keeps that factor, so
 * later captions are condensed alike.
 */
#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <utility>

#include "accessible_label.h"

TLabel::TLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption) {
    // The old caption is kept for the announcement, which follows the resize.
    const QString before = std::exchange(caption_, caption);
    FitToCaption();
    update();
    AnnounceCaptionChange(*this, before);
}

void TLabel::SetDesignCaption(const QString& caption, int designWidth) {
    caption_ = caption;
    const QFontMetrics metrics(font());
    const int natural = metrics.horizontalAdvance(caption_);
    condensing_ = LabelCondensing(natural, designWidth);
    FitToCaption(metrics, natural);
    update();
}

void TLabel::FitToCaption() {
    const QFontMetrics metrics(font());
    FitToCaption(metrics, metrics.horizontalAdvance(caption_));
}

// An empty caption takes the width of one space.
void TLabel::FitToCaption(const QFontMetrics& metrics, int naturalWidth) {
    const int width = caption_.isEmpty() ? metrics.horizontalAdvance(QStringLiteral(" ")) : naturalWidth;
    // Rounded up so that no part of a column is lost: 101 px at 0.95 gives 95.95, hence 96.
    resize(static_cast<int>(std::ceil(width * condensing_)), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    if (condensing_ < 1.0) painter.scale(condensing_, 1.0);
    // drawText takes the baseline, so the ascent puts the top of the text at 0.
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), caption_);
}
