#include "TLabel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {

// Tells whoever listens (a screen reader through the accessibility bridge) that
// the label's caption, before, has changed: its name (the caption without the
// spaces at its ends, accessible_label.h) changed, and it was shown or hidden
// when the caption became non-empty or empty.
void AnnounceCaptionChange(TLabel& label, const QString& before) {
    if (!QAccessible::isActive()) return;
    const QString& after = label.Caption();
    if (after.trimmed() != before.trimmed()) {
        QAccessibleEvent nameChanged(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    if (after.isEmpty() != before.isEmpty()) {
        QAccessibleEvent shown(&label, after.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption) {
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
    resize(static_cast<int>(std::ceil(width * condensing_)), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    if (condensing_ < 1.0) painter.scale(condensing_, 1.0);
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), caption_);
}
