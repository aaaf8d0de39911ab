/*
 * Has Qt floor its scale ratio, then rounds and bounds the vertical logical density left for the
 * layout.
 */
#include "screen_scaling.h"

#include <QGuiApplication>
#include <QScreen>

#include "layout_scaling.h"

void UseWholeDevicePixelRatios() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

int LoadTimePixelsPerInch(const QScreen& screen) {
    return BoundedPixelsPerInch(qRound(screen.logicalDotsPerInchY()));
}
