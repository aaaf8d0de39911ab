/*
 * Opens the exercise window for a test, drives it with synthetic mouse and key events, and records
 * what a modal error box shows. SetUp creates and activates the window before the test body and
 * TearDown closes it; the typing, clicking and focus helpers act on it in between. CaptureErrorBox
 * watches from a timer while the action runs, since a box that blocks the action could not be
 * inspected after it.
 */
#include "form_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "extended.h"

ShownBox CaptureErrorBox(const std::function<void()>& action,
                         const std::function<void(QMessageBox&)>& whileShown) {
    ShownBox result;
    QTimer poll;
    poll.setInterval(5);
    // The timer fires only while events are processed, so this runs inside action(), in the box's
    // own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // Stopped before anything else, so that events processed by whileShown or by the click
        // cannot capture the same box twice.
        poll.stop();
        result.shown = true;
        result.caption = box->windowTitle();
        result.text = box->text();
        result.icon = box->icon();
        result.format = box->textFormat();
        // Without a child of this name labelFormat keeps its default, AutoText.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            result.labelFormat = label->textFormat();
        result.buttons = box->standardButtons();
        result.buttonCount = static_cast<int>(box->buttons().size());
        result.modality = box->windowModality();
        if (whileShown) whileShown(*box);
        // The box is closed on either branch, so that action() can return.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
        else box->close();
    });
    QWidget* active = QApplication::activeWindow();
    poll.start();
    action();
    poll.stop();
    // The window system gives the activation back to the window after the box.
    if (result.shown && active != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(active));
    }
    return result;
}

QImage LogicalPixelsOf(QWidget& widget) {
    const QImage device = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = device.devicePixelRatio();
    if (ratio == 1.0) return device;
    QImage logical(widget.size(), QImage::Format_RGB32);
    // At a ratio of 1.5, logical x = 3 reads device column 4, since 4.5 is truncated.
    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x)
            logical.setPixel(x, y, device.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
    return logical;
}

void FormTest::SetUp() {
    ResetArithmeticEnvironment();
    TForm1& form = App().CreateForm();
    App().ShowMainForm(ShowState::Normal);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void FormTest::TearDown() { App().Form1()->close(); }

void FormTest::Type(TEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    // With no characters to replace the selection, Delete has to remove it.
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : text) {
        // QTest knows key codes for ASCII only; other letters arrive as their text.
        if (ch.unicode() < 0x80) QTest::keyClick(edit, static_cast<char>(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Catches a box that dropped or changed a key.
    ASSERT_EQ(edit->text(), text);
}

void FormTest::TypeGivenValues(const char* r, const char* R, const char* V) {
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QString::fromUtf8(r)));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit3, QString::fromUtf8(R)));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit5, QString::fromUtf8(V)));
}

void FormTest::Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

QString FormTest::FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}
