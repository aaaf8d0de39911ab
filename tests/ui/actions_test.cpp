// Both buttons on the real window: good input, every kind of failure with the
// error box it brings, and the hint disabling judging for good.
#include <QApplication>
#include <cfenv>
#include <cmath>

#include "form_fixture.h"

namespace {

class ActionsTest : public FormTest {
protected:
    // Maps the control's centre into window coordinates and clicks the window handle, so Qt itself
    // picks the receiver and can hold the click back while a modal box is up.
    void ClickThroughWindow(QWidget* control) {
        const QPoint at = control->mapTo(control->window(), control->rect().center());
        QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {}, at);
    }
};

TEST_F(ActionsTest, HintShowsMassVolumeAndDensityAndDisablesJudging) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
    Click(Form().Button2);
    EXPECT_EQ(Text(Form().Edit6), "14992503748,1259");
    // The volume is 4/3*3,14*1³ = 4,18666666666667, and the density below is the mass over it:
    // 14992503748,1259 / 4,18666666666667 = 3581012041,74983.
    EXPECT_EQ(Text(Form().Edit8), "4,18666666666667");
    EXPECT_EQ(Text(Form().Edit9), "3581012041,74983");
    EXPECT_EQ(Text(Form().Label29), "Подсказка!");
    EXPECT_GT(Form().Label29->width(), 4);
    EXPECT_FALSE(Form().Button1->isEnabled());
    EXPECT_EQ(Text(Form().Label22), "Задача не решена.");
}

TEST_F(ActionsTest, ALongHintTextScrollsInsideItsBox) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
    Click(Form().Button2);
    TEdit* box = Form().Edit6;
    ASSERT_EQ(Text(box), "14992503748,1259");
    EXPECT_EQ(box->geometry(), QRect(680, 120, 65, 24));
    // The text has to be wider than the box, or the caret would stay inside it without any
    // scrolling and the checks below would prove nothing.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    // Shown from its start, as a new text is.
    EXPECT_EQ(box->cursorPosition(), 0);
    // Focus given by the mouse does not select the whole text, as focus by Tab does in a line
    // edit.
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    box->repaint();  // a line edit works out its scrolling when it paints
    EXPECT_EQ(box->cursorPosition(), box->text().size());
    // The caret rectangle is in the box's own coordinates, so at the end of an overlong text it
    // lies inside only if the text has scrolled.
    EXPECT_TRUE(box->rect().contains(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center())) << "the text did not scroll to its end";
    QTest::keyClick(box, Qt::Key_Home);
    box->repaint();
    EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8);
    EXPECT_EQ(box->geometry(), QRect(680, 120, 65, 24));
}

// The actions write every box back; a box whose text they left as it was keeps its
// caret where the student put it, only a new text starts from its beginning.
TEST_F(ActionsTest, AnUnchangedTextKeepsItsCaret) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "12,5"));
    // Typing leaves the caret at 4, behind "12,5"; two steps left put it at 2, which is neither
    // the start nor the end, so a rewritten text would show.
    QTest::keyClick(Form().Edit5, Qt::Key_Left);
    QTest::keyClick(Form().Edit5, Qt::Key_Left);
    ASSERT_EQ(Form().Edit5->cursorPosition(), 2);
    Click(Form().Button2);
    ASSERT_EQ(Text(Form().Label29), "Подсказка!");
    EXPECT_EQ(Text(Form().Edit5), "12,5");
    EXPECT_EQ(Form().Edit5->cursorPosition(), 2);
    EXPECT_EQ(Form().Edit6->cursorPosition(), 0);
}

TEST_F(ActionsTest, Button1StaysDisabledForGoodAfterAHint) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
    Click(Form().Button2);
    // This is the right density for 1, 1, 1, so a click that did get through would change the
    // verdict checked below.
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QString::fromUtf8("3581012041,74983")));
    Click(Form().Button1);  // a disabled button takes no click
    EXPECT_EQ(Text(Form().Label22), "Задача не решена.");
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("2", "3", "4"));
    Click(Form().Button2);
    EXPECT_FALSE(Form().Button1->isEnabled());
    // With R = 3 the volume is 4/3*3,14*27 = 113,04; a changed text shows that the second hint
    // really ran.
    EXPECT_NE(Text(Form().Edit8), "4,18666666666667");
    // A failing hint leaves it disabled too.
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QStringLiteral("x")));
    EXPECT_TRUE(CaptureErrorBox([&] { Click(Form().Button2); }).shown);
    EXPECT_FALSE(Form().Button1->isEnabled());
}

TEST_F(ActionsTest, JudgingShowsTheVerdictAndWidensItsLabelToTheRight) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
    // Of the answers only the density is typed here, and that is enough for a right verdict.
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QString::fromUtf8("3581012041,74983")));
    Click(Form().Button1);
    EXPECT_EQ(Text(Form().Label22), "Задача решена верно!");
    const int correctWidth = Form().Label22->width();

    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QStringLiteral("1")));
    Click(Form().Button1);
    EXPECT_EQ(Text(Form().Label22), "Задача решена неверно!");
    EXPECT_GT(Form().Label22->width(), correctWidth);
    EXPECT_EQ(Form().Label22->pos(), QPoint(392, 112));
    const int natural = QFontMetrics(Form().Label22->font()).horizontalAdvance(Form().Label22->Caption());
    // The label is as wide as its text at natural width times the condensing factor, rounded up so
    // that a fraction of a pixel cuts nothing off: 200,3 would give 201.
    EXPECT_EQ(Form().Label22->width(), static_cast<int>(std::ceil(natural * Form().Label22->Condensing())));
    EXPECT_TRUE(Form().Button1->isEnabled());
    // Judging, unlike the hint, does not write the computed mass into its box.
    EXPECT_EQ(Text(Form().Edit6), "0");
}

// The density a student works out by the solution's own formula, v = 4/3*П*R³
// with П = 3,14, rounded to two places.
TEST_F(ActionsTest, TheSolutionsSphereFormulaGivesACorrectDensity) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("7000000", "6400000", "7500"));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit2, QStringLiteral("5,9E24")));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit7, QStringLiteral("1,1E21")));
    // The computed density is about 5378,813, so judging has to accept an answer rounded to two
    // places. It does not come from the rounded mass and volume typed above: 5,9E24 / 1,1E21 would
    // give 5363,64.
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QStringLiteral("5378,81")));
    Click(Form().Button1);
    EXPECT_EQ(Text(Form().Label22), "Задача решена верно!");
}

// One failing click: the texts typed before it, the button pressed and the exact message expected.
// The numbers are kept as text because some rows hold what no double can.
struct FailureCase {
    const char* name;
    const char* r;
    const char* R;
    const char* V;
    const char* massText;     // Edit2
    const char* densityText;  // Edit4
    bool hint;                // Button2, else Button1
    const char* shown;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FailureCase;
// without it a failing row would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ActionFailureTest : public ActionsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ActionFailureTest, ShowsTheErrorBoxAndLeavesTheWindowAsItWas) {
    const FailureCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues(c.r, c.R, c.V));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit2, QString::fromUtf8(c.massText)));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QString::fromUtf8(c.densityText)));
    Form().Edit7->setFocus(Qt::TabFocusReason);
    // Taken after the typing and before the click, so a difference can come only from the failed
    // action.
    const ExerciseFormState before = Form().ReadFormState();
    QPushButton* button = c.hint ? Form().Button2 : Form().Button1;

    const ShownBox box = CaptureErrorBox([&] { Click(button); });

    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, App().Title());
    EXPECT_EQ(box.text.toStdString(), c.shown);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(Form().ReadFormState(), before);
    // Focus was put on Edit7 before the click, so finding it on the button shows that the click
    // moved it and that closing the box gave it back.
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_TRUE(Form().isActiveWindow());
}

// A zero radius gives a zero volume: with no mass either, 0/0 is an invalid operation, while a
// mass over zero is a division by zero. 1e400 lies beyond the largest double, about 1,8e308. The
// conversion messages begin with a left-to-right mark, which is part of the compared text. Row
// names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Failures, ActionFailureTest,
    ::testing::Values(
        FailureCase{"FreshWindowJudged", "0", "0", "0", "0", "0", false, "Invalid floating point operation."},
        FailureCase{"FreshWindowHinted", "0", "0", "0", "0", "0", true, "Invalid floating point operation."},
        FailureCase{"MassTextNotANumber", "1", "1", "1", "abc", "1", false,
                    "\u200e'abc' is not a valid floating point value."},
        FailureCase{"DensityEmpty", "1", "1", "1", "0", "", false, "\u200e'' is not a valid floating point value."},
        FailureCase{"GivenBeyondDoubleRange", "1e400", "1", "1", "0", "0", true, "Floating point overflow."},
        FailureCase{"ZeroPlanetRadius", "1", "0", "1", "0", "0", true, "Floating point division by zero."},
        FailureCase{"CyrillicText", "1", "1", "один", "0", "0", true,
                    "\u200e'один' is not a valid floating point value."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, FloatingPointErrorResetsTheArithmeticEnvironment) {
    // A rounding mode other than the default is set first, so that finding the default afterwards
    // proves a reset.
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    EXPECT_TRUE(CaptureErrorBox([&] { Click(Form().Button1); }).shown);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST_F(ActionsTest, WindowTakesNoClicksOrKeysWhileTheBoxIsUp) {
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit3, QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit5, QStringLiteral("1")));
    Form().Edit1->setFocus(Qt::TabFocusReason);  // r is still "0": judging fails
    const auto pressButton1ByKeyboard = [&] {
        QTest::keyClick(Form().Edit1, Qt::Key_Tab);
        QTest::keyClick(Form().Button1, Qt::Key_Space);
    };
    // Clicks and keys go through the window system, which knows the box is up.
    const auto clickAndType = [&](QMessageBox&) {
        ClickThroughWindow(Form().Button2);
        // Were this click let through, Edit6 would take the focus and the 5 typed next would
        // change its "0".
        ClickThroughWindow(Form().Edit6);
        QTest::keyClick(Form().windowHandle(), Qt::Key_5);
    };
    const ShownBox box = CaptureErrorBox(pressButton1ByKeyboard, clickAndType);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(Text(Form().Edit6), "0");
    // Still empty, so the click on Button2 gave no hint.
    EXPECT_EQ(Text(Form().Label29), "");
    EXPECT_EQ(FocusName(), "Button1");
}

}  // namespace
