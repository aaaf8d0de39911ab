#include "error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

#include "errors.h"

QString ErrorBoxClipboardText(const QString& caption, const QString& text) {
    return caption + QLatin1Char('\n') + text + QLatin1Char('\n');
}

namespace {

// The message box, and Ctrl+C copies its caption and text.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(ErrorBoxClipboardText(windowTitle(), text()));
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

}  // namespace

void ShowErrorBox(QWidget* owner, const QString& caption, std::string_view message) {
    const std::string utf8 = ErrorBoxText(message);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    ErrorBox box(caption, text, owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The window that was active gets the activation back after the box, and
    // with it its focus control, whether or not a window manager hands it back.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) active->activateWindow();
}
