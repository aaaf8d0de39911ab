#include "error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>

#include "errors.h"

QString ErrorBoxClipboardText(const QString& caption, const QString& text) {
    return caption + QLatin1Char('\n') + text + QLatin1Char('\n');
}

void ShowErrorBox(QWidget* owner, const QString& caption, std::string_view message) {
    const std::string utf8 = ErrorBoxText(message);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const QShortcut copy(QKeySequence::Copy, &box, [&caption, &text] {
        QGuiApplication::clipboard()->setText(ErrorBoxClipboardText(caption, text));
    });
    // The window that was active gets the activation back after the box, and
    // with it its focus control, whether or not a window manager hands it back.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) active->activateWindow();
}
