#include "error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "errors.h"

void ShowErrorBox(QWidget* owner, const QString& caption, std::string_view message) {
    const std::string text = ErrorBoxText(message);
    QMessageBox box(QMessageBox::Critical, caption, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The window that was active gets the activation back after the box, and
    // with it its focus control, whether or not a window manager hands it back.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) active->activateWindow();
}
