#include "error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The message box showing `shown`; Ctrl+C copies `copied`.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& caption, const QString& shown, QString copied, QWidget* owner)
        : QMessageBox(QMessageBox::Critical, caption, shown, QMessageBox::Ok, owner), copied_(std::move(copied)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(copied_);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString copied_;
};

}  // namespace

void ShowErrorBox(QWidget* owner, const ErrorBoxTexts& texts) {
    ErrorBox box(FromUtf8(texts.caption), FromUtf8(texts.shown), FromUtf8(texts.copied), owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The window that was active gets the activation back after the box, and
    // with it its focus control, whether or not a window manager hands it back.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) active->activateWindow();
}
