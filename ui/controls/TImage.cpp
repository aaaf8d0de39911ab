/*
 * Stretches a picture over a disabled widget, drawing inside DispatchHandler because a decode
 * failure raises there.
 */
#include "TImage.h"

#include <QPainter>

#include "handler_dispatch.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::paintEvent(QPaintEvent*) {
    DispatchHandler([this] {
        QPainter painter(this);
        Picture.Draw(painter, rect());
    });
}
