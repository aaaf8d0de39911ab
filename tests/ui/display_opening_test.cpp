// Opening the display: while the application object is made, Qt's messages are held
// back and passed on unchanged once it stands, or before the one line that ends a
// start where no display opens. (That start is tested on the real program too:
// check_no_display_start.sh.)
#include <gtest/gtest.h>

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include "display_opening.h"

namespace {

struct Seen {
    QtMsgType type;
    QString category;
    QString text;
    bool operator==(const Seen&) const = default;
};
QList<Seen> seen;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    seen.append({type, QString::fromLatin1(context.category), text});
}

Q_LOGGING_CATEGORY(lcPlatformLike, "qt.qpa.testing")

TEST(DisplayOpeningTest, HoldsMessagesBackAndPassesThemOnWhenItGoes) {
    seen.clear();
    const QtMessageHandler before = qInstallMessageHandler(&Record);
    {
        const DisplayOpening opening("ui_tests");
        qCWarning(lcPlatformLike) << "could not connect";
        qCritical("critical %d", 2);
        EXPECT_TRUE(seen.isEmpty());
    }
    qWarning("after");
    qInstallMessageHandler(before);
    const QList<Seen> expected{{QtWarningMsg, "qt.qpa.testing", "could not connect"},
                               {QtCriticalMsg, "default", "critical 2"},
                               {QtWarningMsg, "default", "after"}};
    EXPECT_EQ(seen, expected);
}

// Qt's fatal message comes after its warnings; the warnings are seen, then the line.
TEST(DisplayOpeningTest, AFatalMessageEndsTheProcessAfterTheHeldWarningsWithTheLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const DisplayOpening opening("ui_tests");
            qCWarning(lcPlatformLike) << "could not connect to display :65123";
            qFatal("no platform plugin");
        },
        ::testing::ExitedWithCode(kNoDisplayExitCode),
        "could not connect to display :65123.*\nui_tests: .*графический сеанс\n$");
}

}  // namespace
