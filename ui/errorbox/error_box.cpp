#include "error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

#include "error_box_rules.h"
#include "error_box_text.h"
#include "errors.h"

QString ErrorBoxClipboardText(const QString& caption, const QString& text) {
    return QString::fromStdString(ErrorBoxCopiedText(caption.toStdString(), text.toStdString()));
}

namespace {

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

void ShowErrorBox(QWidget* owner, const QString& caption, std::string_view message,
                  std::optional<QuotedSpan> quoted) {
    const std::string utf8 = ErrorBoxText(message);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    ErrorBox box(caption, ErrorBoxDisplayText(utf8, quoted), ErrorBoxClipboardText(caption, text), owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The window that was active gets the activation back after the box, and
    // with it its focus control, whether or not a window manager hands it back.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) active->activateWindow();
}
