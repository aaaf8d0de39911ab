#include "screen_scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <cmath>
#include <optional>
#include <qpa/qplatformscreen.h>

#include "form_scaling.h"

namespace {

// Qt's own ratio comes from the screen unless the user replaced or switched off
// Qt's scaling by its environment variables.
bool QtScalesToTheScreen() {
    bool set = false;
    const int enabled = qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING", &set);
    return (!set || enabled > 0) && qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS");
}

// The screen's pixels per inch as the window system reports it, before Qt
// splits it into a ratio and the rest (QT_FONT_DPI overrides it, as in Qt).
double ScreenPixelsPerInch(const QScreen& screen) {
    return QPlatformScreen::overrideDpi(screen.handle()->logicalDpi()).second;
}

// Pixels per inch that the window system counts as ratio 1 (96 on X11).
double BasePixelsPerInch(const QScreen& screen) { return screen.handle()->logicalBaseDpi().second; }

// Qt's ratio for the bounded density, when the screen's own lies above the
// bound and Qt would scale by more; none when Qt's own ratio stands.
std::optional<double> BoundedRatio(const QScreen& screen) {
    if (screen.handle() == nullptr || !QtScalesToTheScreen()) return std::nullopt;
    if (ScreenPixelsPerInch(screen) <= kMaxPixelsPerInch) return std::nullopt;
    return QHighDpiScaling::roundScaleFactor(kMaxPixelsPerInch / BasePixelsPerInch(screen));
}

void BoundRatio(QScreen* screen) {
    if (const std::optional<double> ratio = BoundedRatio(*screen)) QHighDpiScaling::setScreenFactor(screen, *ratio);
}

}  // namespace

void UseWholeDevicePixelRatios() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void BoundScreenScaling() {
    for (QScreen* screen : QGuiApplication::screens()) BoundRatio(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, &BoundRatio);
}

int LoadTimePixelsPerInch(const QScreen& screen) {
    if (const std::optional<double> ratio = BoundedRatio(screen)) {
        return static_cast<int>(std::lround(kMaxPixelsPerInch / *ratio));
    }
    return BoundedPixelsPerInch(qRound(screen.logicalDotsPerInchY()));
}
