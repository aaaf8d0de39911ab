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
        EXPECT_EQ(DecimalSeparatorSetting, '.');
        ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QStringLiteral("1.5")));
        const EnvironmentScope russian("LC_ALL", "ru_RU.UTF-8");
        announce_change();
        EXPECT_EQ(DecimalSeparatorSetting, ',');
        EXPECT_EQ(Text(Form().Edit1), "1.5");
    }
    // Back to the settings the tests run with.
    announce_change();
    EXPECT_EQ(DecimalSeparatorSetting, ',');
}

class RunTest : public FormTest {};

TEST_F(RunTest, ClosingTheWindowEndsTheLoopWithExitCodeZero) {
    QTimer::singleShot(0, &Form(), [this] { Form().close(); });
    EXPECT_EQ(App().Run(), 0);
    EXPECT_FALSE(Form().isVisible());
}

}  // namespace

void PrintTo(ShowState state, std::ostream* out) { *out << StateName(state); }
