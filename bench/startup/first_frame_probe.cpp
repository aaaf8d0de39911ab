/*
 * Times painting from inside the application with an event filter that sees every event before its
 * receiver does. The filter is a state machine: stage_ names the one event it waits for, and each
 * awaited paint leads through AfterPaintPass to the step that reports it and starts the next.
 * Without a latency probe the first frame ends the event loop; with one, a key and then a click
 * follow, both measured from sent_.
 */
#include "first_frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <memory>

#include "test_input.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns null when no widget has the name.
QWidget* Named(const char* name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String(name)) return widget;
    return nullptr;
}

// Standard output to a pipe is buffered in blocks, so without the flush the waiting benchmark
// would get the line late.
void Report(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QApplication& application, std::optional<InputLatencyProbe> latency)
        : QObject(&application), latency_(std::move(latency)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (stage_) {
            case Stage::FirstFrame:
                if (event->type() == QEvent::Paint && watched->isWidgetType()) AfterPaintPass(&FirstFrameProbe::FirstFrameOut);
                break;
            case Stage::KeySent:
                // Paints of the edit box before the key press arrives, such as a blinking caret,
                // are not taken for the result.
                if (watched == edit_ && event->type() == QEvent::KeyPress) stage_ = Stage::KeyArrived;
                break;
            case Stage::KeyArrived:
                if (watched == edit_ && event->type() == QEvent::Paint) AfterPaintPass(&FirstFrameProbe::KeyPainted);
                break;
            case Stage::ClickSent:
                // A push button acts on the release, so a paint caused by the press alone does not
                // count.
                if (watched == button_ && event->type() == QEvent::MouseButtonRelease) stage_ = Stage::ClickArrived;
                break;
            case Stage::ClickArrived:
                if (watched == clickResult_ && event->type() == QEvent::Paint)
                    AfterPaintPass(&FirstFrameProbe::ClickPainted);
                break;
            case Stage::Waiting:
                break;
        }
        // False passes the event on, so the program behaves as it would without the filter.
        return false;
    }

private:
    enum class Stage { FirstFrame, Waiting, KeySent, KeyArrived, ClickSent, ClickArrived };

    // Runs `next` once the paint pass under way and its flush are done.
    void AfterPaintPass(void (FirstFrameProbe::*next)()) {
        // Leaving the stage at once keeps further paint events of the same pass from scheduling
        // the next step again.
        stage_ = Stage::Waiting;
        // The filter runs before the widget has painted; a zero timer fires only after control is
        // back in the event loop.
        QTimer::singleShot(0, this, [this, next] {
            QGuiApplication::sync();
            (this->*next)();
        });
    }

    void FirstFrameOut() {
        Report("frame\n");
        if (!latency_) {
            QCoreApplication::exit(0);
            return;
        }
        input_ = std::make_unique<TestInput>();
        edit_ = Named(latency_->editBox);
        button_ = Named(latency_->button);
        clickResult_ = Named(latency_->paintedByClick);
        WhenReady();
    }

    // Input goes to the edit box once its window is active and it has the focus;
    // the pointer is first moved onto the button, and its hover has been painted
    // before anything is timed.
    void WhenReady() {
        // Activation and focus arrive from the window system at a time of its own, so they are
        // polled every millisecond.
        if (edit_ == nullptr || !edit_->isActiveWindow() || !edit_->hasFocus()) {
            QTimer::singleShot(1, this, [this] { WhenReady(); });
            return;
        }
        const QPoint centre = button_->mapToGlobal(button_->rect().center());
        input_->MovePointer(centre.x(), centre.y());
        QTimer::singleShot(100, this, [this] { SendKey(); });
    }

    void SendKey() {
        stage_ = Stage::KeySent;
        // The clock is read before the input is sent, so the figure covers its way through the X
        // server as well.
        sent_ = Clock::now();
        input_->TypeFive();
    }

    void KeyPainted() {
        ReportSince("key");
        QTimer::singleShot(50, this, [this] { SendClick(); });
    }

    void SendClick() {
        stage_ = Stage::ClickSent;
        sent_ = Clock::now();
        input_->ClickLeft();
    }

    void ClickPainted() {
        ReportSince("click");
        QCoreApplication::exit(0);
    }

    void ReportSince(const char* what) {
        const double seconds = std::chrono::duration<double>(Clock::now() - sent_).count();
        std::printf("%s %.9f\n", what, seconds);
        std::fflush(stdout);
    }

    std::optional<InputLatencyProbe> latency_;
    Stage stage_ = Stage::FirstFrame;
    std::unique_ptr<TestInput> input_;
    QWidget* edit_ = nullptr;
    QWidget* button_ = nullptr;
    QWidget* clickResult_ = nullptr;
    Clock::time_point sent_;
};

}  // namespace

void InstallFirstFrameProbe(QApplication& application, std::optional<InputLatencyProbe> latency) {
    // The texts are written before the filter is installed, so the edit boxes must already exist.
    // A name that is not a QLineEdit's is skipped.
    if (latency) {
        for (const auto& [name, text] : latency->presetTexts)
            if (auto* edit = qobject_cast<QLineEdit*>(Named(name))) edit->setText(QString::fromUtf8(text));
    }
    // The application is the probe's parent and deletes it.
    application.installEventFilter(new FirstFrameProbe(application, std::move(latency)));
}
