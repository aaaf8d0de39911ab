// The application object: its title, the show states, the regional settings and
// the end of the run. The start-up show state of a process on this system, and
// what the window manager makes of each state, are tested end to end.
#include <QTimer>

#include "application_title.h"
#include "decimal_separator.h"
#include "environment_scope.h"
#include "form_fixture.h"
#include "show_state.h"

namespace {

TEST(ApplicationTitleTest, FollowsTheProgramFileName) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/planet-exercise", "planet-exercise"},
        {"MYPROG.EXE", "Myprog"},
        {"a.b.exe", "a"},
        {"/opt/Tools.d/PROG", "Prog"},
        {"/home/student/ЗАДАЧА.EXE", "Задача"},
        {"/tmp/.hidden", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)).toStdString(), c.title) << c.path;
}

TEST(ApplicationTitleTest, IsTheRunningProgramsName) { EXPECT_EQ(App().Title(), QStringLiteral("ui_tests")); }

class ShowStateTest : public ::testing::TestWithParam<ShowState> {};

TEST_P(ShowStateTest, ShowsTheWindowInTheState) {
    TForm1& form = App().CreateForm();
    App().ShowMainForm(GetParam());
    QCoreApplication::processEvents();
    switch (GetParam()) {
        case ShowState::Normal:
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.windowState(), Qt::WindowNoState);
            EXPECT_EQ(form.frameGeometry(), QRect(264, 270, 807, 628));
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            break;
        case ShowState::Maximized:
            EXPECT_TRUE(form.isMaximized());
            // The controls keep their positions and sizes.
            EXPECT_EQ(form.Button1->geometry(), QRect(360, 336, 145, 57));
            break;
        case ShowState::MinimizedNoActivate:
            // That it takes no activation shows only under a window manager (the
            // offscreen platform activates every window it shows): the end-to-end
            // test starts the program so.
            EXPECT_TRUE(form.isMinimized());
            EXPECT_FALSE(form.isMaximized());
            break;
    }
    form.close();
}

std::string StateName(ShowState state) {
    switch (state) {
        case ShowState::Normal:
            return "Normal";
        case ShowState::Maximized:
            return "Maximized";
        case ShowState::MinimizedNoActivate:
            return "MinimizedNoActivate";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(States, ShowStateTest,
                         ::testing::Values(ShowState::Normal, ShowState::Maximized, ShowState::MinimizedNoActivate),
                         [](const ::testing::TestParamInfo<ShowState>& info) { return StateName(info.param); });

class RegionalSettingsTest : public FormTest {};

TEST_F(RegionalSettingsTest, ALocaleChangeRereadsTheSeparatorAndKeepsTheTexts) {
    const auto announce_change = [] {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    };
    {
        const EnvironmentScope english("LC_ALL", "en_US.UTF-8");
        announce_change();
        EXPECT_EQ(DecimalSeparatorSetting, ".");
        ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QStringLiteral("1.5")));
        const EnvironmentScope russian("LC_ALL", "ru_RU.UTF-8");
        announce_change();
        EXPECT_EQ(DecimalSeparatorSetting, ",");
        EXPECT_EQ(Text(Form().Edit1), "1.5");
    }
    // Back to the settings the tests run with.
    announce_change();
    EXPECT_EQ(DecimalSeparatorSetting, ",");
}

// A locale whose decimal point is one character of two bytes (ps_AF's "٫",
// U+066B): the hint is written with it, and what is shown reads back.
TEST_F(RegionalSettingsTest, ADecimalPointOfTwoBytesIsShownAndReadBack) {
    const auto announce_change = [] {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    };
    {
        const EnvironmentScope pashto("LC_ALL", "ps_AF.UTF-8");
        announce_change();
        ASSERT_EQ(DecimalSeparatorSetting, "\u066b");
        ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
        const ShownBox none = CaptureErrorBox([&] { Click(Form().Button2); });
        EXPECT_FALSE(none.shown);
        EXPECT_EQ(Text(Form().Edit6), "14992503748\u066b1259");
        EXPECT_EQ(Text(Form().Edit8), "4\u066b18666666666667");
        EXPECT_EQ(Text(Form().Edit9), "3581012041\u066b74983");
        // The shown mass typed back as the orbit radius is taken, and so is "1٫5".
        for (const char* typed : {"14992503748\u066b1259", "1\u066b5"}) {
            ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QString::fromUtf8(typed)));
            const ShownBox box = CaptureErrorBox([&] { Click(Form().Button2); });
            EXPECT_FALSE(box.shown) << typed << ": " << box.text.toStdString();
        }
        // A comma is no separator there.
        ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QStringLiteral("1,5")));
        EXPECT_TRUE(CaptureErrorBox([&] { Click(Form().Button2); }).shown);
    }
    announce_change();
    EXPECT_EQ(DecimalSeparatorSetting, ",");
}

class RunTest : public FormTest {};

TEST_F(RunTest, ClosingTheWindowEndsTheLoopWithExitCodeZero) {
    QTimer::singleShot(0, &Form(), [this] { Form().close(); });
    EXPECT_EQ(App().Run(), 0);
    EXPECT_FALSE(Form().isVisible());
}

}  // namespace

void PrintTo(ShowState state, std::ostream* out) { *out << StateName(state); }
