/*
 * Builds the widget disabled and outside the keyboard's focus order.
 */
#include "TImage.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}
