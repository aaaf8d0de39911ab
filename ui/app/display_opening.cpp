#include "display_opening.h"

#include <QGuiApplication>
#include <QList>
#include <QMessageLogger>
#include <QScreen>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The guard's state. Qt's message handler is process-wide, and so is this; other
// threads only read programName, constructingThread and previous, which are set
// before the handler is installed. Only the constructing thread touches held.
struct Guard {
    QByteArray programName;
    std::thread::id constructingThread;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};
Guard guard;

void PassOn(const HeldMessage& message) {
    const QMessageLogger logger(nullptr, 0, nullptr, message.category.constData());
    const QByteArray text = message.text.toLocal8Bit();
    switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            logger.critical("%s", text.constData());
            break;
    }
}

// Writes "<programName>: <text>" on standard error and ends the process at once
// with kNoDisplayExitCode.
[[noreturn]] void EndWithLine(const char* text) {
    std::fprintf(stderr, "%s: %s\n", guard.programName.constData(), text);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitCode);
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The held warnings say why; Qt's fatal message would only say to reinstall.
        for (const HeldMessage& message : guard.held) {
            const QMessageLogContext held(nullptr, 0, nullptr, message.category.constData());
            guard.previous(message.type, held, message.text);
        }
        std::fflush(stderr);
        EndWithLine(kNoDisplayText);
    }
    if (std::this_thread::get_id() != guard.constructingThread) {
        guard.previous(type, context, text);
        return;
    }
    guard.held.append({type, QByteArray(context.category != nullptr ? context.category : "default"), text});
}

}  // namespace

DisplayOpening::DisplayOpening(const QByteArray& programName) {
    guard.programName = programName;
    guard.constructingThread = std::this_thread::get_id();
    guard.held.clear();
    // Qt gives its own default handler back when none was installed before.
    guard.previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(&HoldOrEnd);
}

void DisplayOpening::EndUnlessScreenUsable() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() < kLeastScreenDepth) EndWithLine(kNoUsableScreenText);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(guard.previous);
    const QList<HeldMessage> held = std::exchange(guard.held, {});
    for (const HeldMessage& message : held) PassOn(message);
}
