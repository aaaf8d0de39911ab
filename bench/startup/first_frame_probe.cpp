#include "first_frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace {

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QApplication& application) : QObject(&application) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // Runs once the paint of the whole window and its flush are done.
            QTimer::singleShot(0, this, [] {
                QGuiApplication::sync();
                std::fputs("frame\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void InstallFirstFrameProbe(QApplication& application) {
    application.installEventFilter(new FirstFrameProbe(application));
}
