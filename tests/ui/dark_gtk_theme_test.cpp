// The real window on a real X server (Xvfb, openbox), in this process, under the
// GTK platform theme with the dark Adwaita scheme (ui_test_main.cpp sets both from
// the test's arguments): the system's window colour is dark, and the nine edit
// boxes, measured on the screen's own pixels, take white with their green text
// standing out by at least 4.5:1.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TEdit.h"
#include "Unit1.h"
#include "application.h"
#include "box_contrast.h"
#include "readable_colours.h"

namespace {

TApplication& App() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

const QColor kGreen(0, 128, 0);

QString Figure(double contrast) { return QString::number(contrast, 'f', 2); }

// The window's client area as the X server holds it.
QImage ScreenPixels(TForm1& form) {
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the GTK platform theme is not installed its dark scheme never comes: the
// test is skipped, and fails under the project's test command (PLANET_REQUIRE_TOOLS=1).
TEST(DarkGtkTheme, EditBoxesTakeWhiteAndTheirTextReadsOnIt) {
    if (QApplication::palette().color(QPalette::Window).lightness() >= 128) {
        const char* required = std::getenv("PLANET_REQUIRE_TOOLS");
        if (required != nullptr && std::string(required) == "1") FAIL() << "the GTK theme gave no dark scheme";
        GTEST_SKIP() << "the GTK platform theme gave no dark scheme (qt6-gtk-platformtheme)";
    }
    const QColor system = QApplication::palette().color(QPalette::Base);
    std::printf("the theme's window colour %s: green on it %s:1\n", qPrintable(system.name()),
                qPrintable(Figure(ContrastRatio(kGreen, system))));
    ASSERT_LT(ContrastRatio(kGreen, system), kReadableContrast);

    TForm1& form = App().CreateForm();
    App().ShowMainForm(ShowState::Normal);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (TEdit* edit : {form.Edit1, form.Edit3, form.Edit5}) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_1);
    }
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    ASSERT_EQ(form.Edit8->text(), "4,18666666666667");
    ASSERT_EQ(QApplication::focusWidget(), form.Button2);  // no caret or selection in a box

    // The hint's paint reaches the screen: its box shows its text on white.
    QImage shot;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QGuiApplication::sync();
        shot = ScreenPixels(form);
        const BoxColours hint = MeasureBox(shot, *form.Edit9);
        return hint.background == QColor(Qt::white).rgb() && hint.contrast > 1;
    })) << "the hint never showed on white";
    const QList<TEdit*> boxes = form.findChildren<TEdit*>();
    ASSERT_EQ(boxes.size(), 9);
    for (const TEdit* box : boxes) {
        const BoxColours colours = MeasureBox(shot, *box);
        std::printf("%s: text %s on %s, %s:1\n", qPrintable(box->objectName()), qPrintable(QColor(colours.text).name()),
                    qPrintable(QColor(colours.background).name()), qPrintable(Figure(colours.contrast)));
        EXPECT_EQ(QColor(colours.background), QColor(Qt::white)) << box->objectName().toStdString();
        EXPECT_GE(colours.contrast, kReadableContrast) << box->objectName().toStdString();
    }
}

}  // namespace
