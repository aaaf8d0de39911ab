// A probe loaded with LD_PRELOAD into an installed program: once the program's first
// window has been painted, it grabs the window from its screen (on the offscreen
// platform, the window's own backing store, which holds exactly what was painted),
// writes it as PNG to the file that FIRST_PAINT_PNG names and quits the application,
// so that the program ends the way it does when its window is closed.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!seen_ && event->type() == QEvent::Paint && widget != nullptr) {
            seen_ = true;
            // A window's widgets are painted in one pass and then flushed to the
            // screen; the grab waits until that pass is over.
            QTimer::singleShot(0, this, [window = widget->window()] { GrabAndQuit(window); });
        }
        return false;
    }

private:
    static void GrabAndQuit(QWidget* window) {
        const QString path = qEnvironmentVariable("FIRST_PAINT_PNG");
        const QPixmap shot = window->screen()->grabWindow(window->winId());
        if (shot.isNull() || !shot.save(path, "PNG")) {
            std::fprintf(stderr, "first-paint probe: could not grab the window into %s\n", qPrintable(path));
            QCoreApplication::exit(3);
            return;
        }
        QCoreApplication::quit();
    }

    bool seen_ = false;
};

void InstallProbe() { qApp->installEventFilter(new FirstPaintProbe(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
