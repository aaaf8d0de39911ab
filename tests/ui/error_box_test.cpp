// The error box: markup typed by the student is shown literally, and the
// application object's handling of the exceptions that leave a click.
#include <QClipboard>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <stdexcept>

#include "handler_dispatch.h"
#include "errors.h"
#include "edit_limit.h"
#include "form_fixture.h"

namespace {

class ErrorBoxTest : public FormTest {};

// A typed text shows as typed, after the left-to-right mark U+200E that sets
// the message's direction.
TEST_F(ErrorBoxTest, ShowsMarkupTypedIntoAnEditBoxLiterally) {
    const char* const texts[] = {"<b>x</b>", "x &lt; y", "<img src=\"planet.png\">", "<i>М</i>"};
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
    for (const char* text : texts) {
        ASSERT_NO_FATAL_FAILURE(Type(Form().Edit2, QString::fromUtf8(text)));
        const ShownBox box = CaptureErrorBox([&] { Click(Form().Button1); });
        ASSERT_TRUE(box.shown) << text;
        EXPECT_EQ(box.text.toStdString(), "\u200e'" + std::string(text) + "' is not a valid floating point value.");
        EXPECT_EQ(box.format, Qt::PlainText);
        EXPECT_EQ(box.labelFormat, Qt::PlainText);
    }
}

// Sends an event to a receiver whose handler runs a click handler that raises.
class RaisingReceiver : public QObject {
public:
    explicit RaisingReceiver(std::function<void()> handler) : handler_(std::move(handler)) {}
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        DispatchHandler(handler_);
        return true;
    }

private:
    std::function<void()> handler_;
};

ShownBox RaiseInsideAnEvent(std::function<void()> handler) {
    RaisingReceiver receiver(std::move(handler));
    return CaptureErrorBox([&] {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
    });
}

TEST_F(ErrorBoxTest, DropsAnAbortSilently) {
    EXPECT_FALSE(RaiseInsideAnEvent([] { throw EAbort(); }).shown);
    EXPECT_EQ(TakeHandlerException(), nullptr);
}

TEST_F(ErrorBoxTest, ShowsAnyOtherErrorWithTheFullStopRule) {
    struct Case {
        std::function<void()> raise;
        const char* shown;
    };
    const Case cases[] = {
        {[] { throw EConvertError("'x' is not a valid floating point value"); }, "'x' is not a valid floating point value."},
        {[] { throw Exception("Нет ответа"); }, "Нет ответа."},
        {[] { throw Exception("Готово!"); }, "Готово!"},
        {[] { throw EZeroDivide(); }, "Floating point division by zero."},
        {[] { throw std::runtime_error("out of memory"); }, "out of memory."},
        // Not an exception class at all: the box still comes, and the loop goes on.
        {[] { throw 42; }, "Unknown error."},
    };
    for (const Case& c : cases) {
        const ShownBox box = RaiseInsideAnEvent(c.raise);
        ASSERT_TRUE(box.shown) << c.shown;
        EXPECT_EQ(box.text.toStdString(), c.shown);
        EXPECT_EQ(box.caption, App().Title());
    }
}

TEST_F(ErrorBoxTest, CtrlCCopiesTheCaptionAndTheText) {
    QGuiApplication::clipboard()->clear();
    const ShownBox box = CaptureErrorBox([&] { Click(Form().Button2); },
                                         [](QMessageBox& shown) {
                                             ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
                                             QTest::keyClick(&shown, Qt::Key_C, Qt::ControlModifier);
                                         });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), App().Title().toStdString() + "\nInvalid floating point operation.\n");
}

// A letter with 32,766 marks is one character that fills the edit box: the box
// shows a few hundred of the marks at most, and Ctrl+C copies them all. It is
// painted in some 20 ms; laying out the whole cluster took seconds, so the
// bound leaves room for a loaded machine and a sanitizer build.
TEST_F(ErrorBoxTest, ShowsOneCharacterThatFillsTheEditBoxAtOnce) {
    const QString letter = QStringLiteral("a") + QString(static_cast<int>(kMaxEditLength) - 1, QChar(0x0301));
    Form().Edit1->setText(letter);
    QGuiApplication::clipboard()->clear();
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    const ShownBox box = CaptureErrorBox(
        [&] {
            clock.start();
            Click(Form().Button2);
        },
        [&](QMessageBox& shown) {
            shown.grab();  // its first paint
            shownAfter = clock.elapsed();
            QTest::keyClick(&shown, Qt::Key_C, Qt::ControlModifier);
        });
    ASSERT_TRUE(box.shown);
    std::printf("the box painted %lld ms after the click\n", static_cast<long long>(shownAfter));
    EXPECT_LT(shownAfter, 1000);
    EXPECT_LE(box.text.size(), 600);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              App().Title() + QStringLiteral("\n'") + letter + QStringLiteral("' is not a valid floating point value.\n"));
}

// A text at the edit box's length limit: the box shows its ends and is no larger
// than the screen; Ctrl+C copies the whole message, without the marks of the display.
TEST_F(ErrorBoxTest, ShowsTheEndsOfALongTextAndCopiesItWhole) {
    QString text;
    for (int i = 0; i < static_cast<int>(kMaxEditLength) - 1; ++i) text += QChar(u'0' + i % 10);
    text += QLatin1Char('x');
    Form().Edit1->setText(text);
    QGuiApplication::clipboard()->clear();
    QRect boxFrame;
    const ShownBox box = CaptureErrorBox([&] { Click(Form().Button2); },
                                         [&](QMessageBox& shown) {
                                             ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
                                             boxFrame = shown.frameGeometry();
                                             QTest::keyClick(&shown, Qt::Key_C, Qt::ControlModifier);
                                         });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, QStringLiteral("\u200e'") + text.left(32) + QChar(0x2026) + text.right(32) +
                            QStringLiteral("' is not a valid floating point value."));
    const QSize screen = Form().screen()->availableGeometry().size();
    EXPECT_TRUE(boxFrame.width() <= screen.width() && boxFrame.height() <= screen.height())
        << boxFrame.width() << " x " << boxFrame.height();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              App().Title() + QStringLiteral("\n'") + text + QStringLiteral("' is not a valid floating point value.\n"));
}

// A control whose paint fails once, as a damaged picture would.
class FailingPaint : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        DispatchHandler([this] {
            if (!failed_) {
                failed_ = true;
                throw Exception("JPEG error #1");
            }
        });
    }

private:
    bool failed_ = false;
};

TEST_F(ErrorBoxTest, AnErrorWhilePaintingIsReportedAfterThePaint) {
    auto* control = new FailingPaint(Form().Client());
    control->setGeometry(0, 0, 40, 40);
    control->show();
    bool painting = false;
    bool boxInsideThePaint = true;
    bool reported = false;
    const ShownBox box = CaptureErrorBox(
        [&] {
            painting = true;
            control->repaint();
            painting = false;
            EXPECT_TRUE(QTest::qWaitFor([&] { return reported; })) << "the error was never reported";
        },
        [&](QMessageBox&) {
            boxInsideThePaint = painting;
            reported = true;
        });
    ASSERT_TRUE(box.shown);
    EXPECT_FALSE(boxInsideThePaint);
    EXPECT_EQ(box.text.toStdString(), "JPEG error #1.");
}

TEST_F(ErrorBoxTest, TheLoopGoesOnAfterAnError) {
    EXPECT_TRUE(RaiseInsideAnEvent([] { throw EOverflow(); }).shown);
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
    Click(Form().Button2);
    EXPECT_EQ(Text(Form().Edit8), "4,18666666666667");
}

}  // namespace
